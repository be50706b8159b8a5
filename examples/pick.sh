#!/bin/sh
# Asks for the packages to install (a checklist), then for the size of the
# install (a radio list), and prints what was chosen.
#
#   sh examples/pick.sh                     runs korven from PATH
#   KORVEN=build/korven sh examples/pick.sh
#
# The checklist's variable line makes it write PICKS='...' (the numbers
# marked, separated by blanks) for eval; without one it would write the
# numbers one a line, for picks=$(korven ...). Its exit status is how many
# were marked, 0 also for Esc. The radio list ends with its option.
KORVEN=${KORVEN:-korven}
MENUS=$(dirname "$0")/pick.mnu

answer=$("$KORVEN" "$MENUS")
[ $? -eq 0 ] && { echo "Nothing to install."; exit 0; }
eval "$answer"
"$KORVEN" "$MENUS" size
case $? in
1) size=small ;;
2) size=medium ;;
3) size=large ;;
*) exit 0 ;;
esac
for p in $PICKS; do echo "package $p"; done
echo "Installing packages $PICKS, $size"
