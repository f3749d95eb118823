/*
 * Logs the start of each constructor and, without a network, shows a message box but lets
 * construction finish.
 */
#include "net/socket.h"

#include "app/core/report.h"
#include "platform/window.h"

CNetInfo::CNetInfo()
{
    ZOReport::message("CNetInfo::CNetInfo(): begin.\n");
    if (!platform::NetworkAvailable())
        platform::MessageBox("\r\nCNetInfo::CNetInfo()  WSAStartup failed.", "SockLib Error");
}

CSocket::CSocket()
{
    ZOReport::message("CSocket::CSocket() begin.\n");
}
