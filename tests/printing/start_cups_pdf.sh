#!/usr/bin/env bash
# Makes a real print queue for the printing tests: starts the local CUPS
# scheduler when it is not running, sets up the queue KavaltoPDF (cups-pdf,
# writing each job as a PDF into the folder given) and makes it the
# default printer. Exit 77: no scheduler can be started on this machine.
set -euo pipefail

out=${1:?usage: start_cups_pdf.sh OUT_FOLDER}
queue=KavaltoPDF
instance=kavalto  # cups-pdf reads /etc/cups/cups-pdf-<instance>.conf

for tool in cupsd lpadmin lpstat lpoptions cupsenable cupsaccept; do
  command -v "$tool" >/dev/null 2>&1 || { echo "start_cups_pdf: $tool is missing" >&2; exit 77; }
done
[[ -x /usr/lib/cups/backend/cups-pdf ]] || { echo "start_cups_pdf: cups-pdf is missing" >&2; exit 77; }

running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  cupsd >/dev/null 2>&1 || { echo "start_cups_pdf: cupsd does not start" >&2; exit 77; }
  for _ in $(seq 1 50); do running && break; sleep 0.2; done
  running || { echo "start_cups_pdf: the scheduler does not answer" >&2; exit 77; }
fi

mkdir -p "$out"
# Job ids in the names keep jobs of the same title apart.
cat > /etc/cups/cups-pdf-$instance.conf <<CONF
Out $out
AnonDirName $out
Label 1
CONF

model=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ {print $1; exit}' || true)
if [[ -n "$model" ]]; then driver=(-m "$model"); else driver=(-P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd); fi
# Poppler's cairo renderer keeps the text readable through the PostScript
# step cups-pdf takes (Ghostscript's loses it).
lpadmin -p "$queue" -E -v "cups-pdf:/$instance" "${driver[@]}" -o pdftops-renderer-default=pdftocairo 2>/dev/null
cupsenable "$queue"
cupsaccept "$queue"
lpadmin -d "$queue"
lpoptions -d "$queue" >/dev/null
