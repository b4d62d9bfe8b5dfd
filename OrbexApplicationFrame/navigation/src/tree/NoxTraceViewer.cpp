/*
 * Creates the trace channel on the first InitTraceViewer call; later calls keep it.
 */
#include "NoxTraceViewer.h"

#include "NoxTrace.h"

NoxTrace* TraceViewer = nullptr;

int InitTraceViewer() {
    if (!TraceViewer) {
        static NoxTrace channel("TraceViewer", "to follow highlight in NoxNavigViewer ");
        TraceViewer = &channel;
    }
    return 0;
}
