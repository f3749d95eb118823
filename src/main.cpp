/*
 * Passes control to WinMain and returns its result as the exit code.
 */
#include "app/entry.h"

int main()
{
    return WinMain();
}
