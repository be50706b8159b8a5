#!/bin/busybox sh
# The first process of the test machine: the busybox tools, the device
# and process file systems, then the test's script in a session of its own
# whose controlling terminal is the first console, and the power off.
/bin/busybox --install -s /bin
mount -t devtmpfs dev /dev
mount -t proc proc /proc
setsid -c sh /cases.sh </dev/tty1 >/dev/tty1 2>&1
poweroff -f
