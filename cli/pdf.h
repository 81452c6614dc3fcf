#pragma once

// sundrela-cli pdf YEAR[-MM] [--output FILE] [--paper A4|A3|Letter]
//                  [--first-page]
// The printed calendar as a PDF: one month, or the twelve months of a year.
// Runs before any application object exists, since it needs its own (Gui).
int runPdf(int argc, char *argv[]);
