#!/bin/sh
# Asks a yes/no question in a box, then shows the answer for two seconds.
#
#   sh examples/ask.sh                  runs zt from PATH
#   ZT=build/zt sh examples/ask.sh      runs the zt given
#
# Y or N answers (in either case), Esc cancels; other keys beep. The script
# prints "yes", "no" or "cancelled" and ends with zt's answer as its exit
# code: 1 for yes, 2 for no, 0 when cancelled.
ZT=${ZT:-zt}

"$ZT" /k1 /s /q~YN "Save the changes?" "~Yes   ~No   Esc: cancel"
answer=$?
case $answer in
1) word=yes ;;
2) word=no ;;
*) word=cancelled ;;
esac
"$ZT" /bgre /p20 "Answer: $word"
echo "$word"
exit $answer
