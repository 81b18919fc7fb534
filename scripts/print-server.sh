#!/usr/bin/env bash
# A private print server for the printing tests: `print-server.sh start DIR` starts cupsd with its
# configuration, spool and socket in DIR (no service manager, no change to the system's own CUPS)
# and adds the queue "TnxPdf" on the cups-pdf backend; `print-server.sh start DIR empty` starts one
# with no queue at all (a computer without a printer); `print-server.sh stop DIR` stops it.
# Clients reach it with CUPS_SERVER=DIR/cups.sock. cupsd runs its backends as root, so this needs
# root, as in the container and CI; cups and printer-driver-cups-pdf come from scripts/deps.sh.
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?folder of the print server}
queue=TnxPdf
empty=${3:-}

stop() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/cupsd.pid"
  fi
}

case "$cmd" in
start)
  stop
  rm -rf "$dir"
  mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
  chmod -R 0755 "$dir"
  chmod 1777 "$dir/spool/tmp"
  cat > "$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat > "$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
CONF
  cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
  echo $! > "$dir/cupsd.pid"
  for _ in $(seq 100); do [ -S "$dir/cups.sock" ] && break; sleep 0.1; done
  [ -S "$dir/cups.sock" ] || { echo "cupsd did not start:"; cat "$dir/log/"*; exit 1; }
  export CUPS_SERVER="$dir/cups.sock"
  if [ "$empty" = empty ]; then
    exit 0
  fi
  ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || ls /usr/share/ppd/cups-pdf/*.ppd | head -n 1)
  lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd"
  lpstat -p "$queue"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
