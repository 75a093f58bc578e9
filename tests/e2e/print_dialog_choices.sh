#!/usr/bin/env bash
# The print dialog's choices for a real printer queue, which Qt keeps only where a print service
# has one: the offscreen test dialogChoicesAreSent of tst_print (its first argument), run with a
# generic PostScript queue that prints both sides as the default printer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/cups.sh"
TST_PRINT=$1

cups_start
cups_add_queue Generic
# Its duplex unit is an installable option, fitted here.
lpadmin -p Generic -o Option1=True
lpadmin -d Generic
ORVEX_TEST_PRINT_SERVICE=1 QT_QPA_PLATFORM=offscreen "$TST_PRINT" dialogChoicesAreSent ||
    fail "the print dialog's choices are not all in the job's options"
ok "every choice of the print dialog is in the job's options"
