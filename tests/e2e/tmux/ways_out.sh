# korven and zt leave the terminal as they found it on every way out: a
# choice or a key, the error box dismissed, SIGTERM, SIGHUP or SIGINT sent
# from outside (inside, Ctrl-C is only a key). The mode is the one from
# before, the normal screen shows, and so does the cursor.
. "$(dirname "$0")/lib.sh"

# program | arguments | text it shows | keys, or -SIGNAL sent | status
while IFS='|' read -r program args text out want; do
    case $program in korven) exe=$KORVEN ;; zt) exe=$ZT ;; esac
    what="$program $args, $out"
    start_pane 80 25 "stty -g > before; sh -c 'echo \$\$ > pid; exec \"\$@\"' sh '$exe' $args; s=\$?; stty -g > after; (exit \$s)"
    wait_for "$text"
    case $out in
    -*) kill "$out" "$(cat "$WORK/pid")" ;;
    *) keys $out ;;
    esac
    expect_eq "status after $what" "$(status)" "$want"
    expect_terminal_back "$what"
done <<CASES
korven|'$FIXTURES/main.mnu'|Send mail|p|2
korven|nowhere|Couldn't Find|Enter|0
korven||KORVEN 1.2 Help|x|0
korven|'$FIXTURES/main.mnu'|Send mail|-TERM|143
korven|'$FIXTURES/main.mnu'|Send mail|-HUP|129
korven|'$FIXTURES/main.mnu'|Send mail|-INT|130
korven|nowhere|Couldn't Find|-INT|130
korven||KORVEN 1.2 Help|-HUP|129
zt|/qYN Continue?|Continue?|y|1
zt|/p0 Hello|Hello|x|0
zt|/x Text|Invalid Parameter|Enter|0
zt|/qYN Continue?|Continue?|-TERM|143
zt|/qYN Continue?|Continue?|-HUP|129
zt|/p50 Hello|Hello|-INT|130
zt|/x Text|Invalid Parameter|-TERM|143
zt||Boxed text for batch files|-INT|130
CASES
