// Counts the allocations that the whole test program makes, so that a test can see a stretch of code make none.
// Sanitizers bring allocators of their own, so under them nothing is counted.
#pragma once

bool CountsAllocations();
long AllocationCount();
