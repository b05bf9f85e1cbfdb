#!/bin/sh
# Makes a PDF printer the default printer of this machine, for the printing tests (ctest -L print)
# and for trying Print Grid and Print Simulation by hand. Safe to run again: it starts the CUPS
# scheduler only when none answers, and (re)creates the queue with the same settings.
#
#   sudo sh tools/cups-print-setup.sh
#
# Needs the Debian packages cups and printer-driver-cups-pdf. The queue "KelvaraPDF" writes every
# job as a PDF file into /var/spool/cups-pdf/KelvaraPDF, whoever printed it; the tests find that
# folder in the queue's own configuration file.
set -eu

QUEUE=KelvaraPDF
OUT=/var/spool/cups-pdf/$QUEUE
CONF=/etc/cups/cups-pdf-$QUEUE.conf
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

PATH="$PATH:/usr/sbin"
for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "cups-print-setup: $tool is missing; install the packages cups and printer-driver-cups-pdf" >&2
    exit 1
  }
done
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$PPD" ] || {
  echo "cups-print-setup: the cups-pdf driver is missing; install printer-driver-cups-pdf" >&2
  exit 1
}

scheduler_runs() { lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }

# The scheduler: started in the background when none answers (no init system is assumed).
if ! scheduler_runs; then
  mkdir -p /run/cups
  cupsd
  tries=0
  until scheduler_runs; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || { echo "cups-print-setup: the scheduler did not start" >&2; exit 1; }
    sleep 0.2
  done
fi

# The queue's own cups-pdf configuration (the device URI names it): one fixed output folder for
# every user's jobs.
mkdir -p "$OUT"
chmod 1777 "$OUT"
cat >"$CONF" <<EOF
Out $OUT
AnonDirName $OUT
Grp lp
UserUMask 0022
AnonUMask 0022
DecodeHexStrings 1
EOF

# The PDF a program prints reaches cups-pdf as PostScript; made with pdftocairo its fonts stay
# fonts (with the default renderer they become Type 3 glyphs whose text cannot be read back).
lpadmin -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" -P "$PPD" -D "Kelvara PDF printer" \
  -o pdftops-renderer-default=pdftocairo 2>&1 | grep -v 'drivers are deprecated' >&2 || true
lpadmin -d "$QUEUE"
lpstat -v "$QUEUE" >/dev/null  # the queue exists
cupsenable "$QUEUE"
cupsaccept "$QUEUE"

echo "cups-print-setup: default printer $(lpstat -d | sed 's/.*: //'), writing into $OUT"
