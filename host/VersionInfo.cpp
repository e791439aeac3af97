#include "host/VersionInfo.h"

VersionInfo::VersionInfo()
    : m_text("1.2.25 2009/01/12")
{
}
