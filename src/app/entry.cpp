#include "app/entry.h"

int WinMain()
{
    return 0;
}
