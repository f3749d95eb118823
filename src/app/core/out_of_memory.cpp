/*
 * Shows a message box and then leaves through ExitProgram.
 */
#include "app/core/out_of_memory.h"

#include "app/core/exit_list.h"
#include "platform/window.h"

void OutOfMemoryHandler()
{
    platform::MessageBox("There is not enough memory to continue execution.  If you do not have virtual memory "
                         "enabled, this could be the problem. Otherwise, you may be low on disk space, or may need to "
                         "increase the amount of space allocated for virtual memory.",
                         "Out of memory");
    // This must not return, since operator new would then try the same allocation again.
    ExitProgram(1);
}
