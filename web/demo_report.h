// How a demo's own run tells the page what it left: in the page's build, where
// DEMO_REPORT_STATE is defined, dequedemo and searchdemo call these just
// before they end, and the page shows the state after the run. The console
// builds neither define nor call them.
#ifndef WEB_DEMO_REPORT_H
#define WEB_DEMO_REPORT_H

#include <cstdint>

#include "deque/double_queue.h"

// Records the queue `Q` as dequedemo leaves it.
void ReportDequeDemo(const DoubleQueue* Q);

// Records searchdemo's table `r` (slots 0 to `n`, slot 0 the sentinel's), the
// number `key` it read (`key_read` false when its input held no number, and
// it searched for nothing) and what SeqSearch returned, `result`.
void ReportSearchDemo(const int32_t* r, int32_t n, int32_t key, bool key_read, int32_t result);

#endif
