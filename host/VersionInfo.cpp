#include "host/VersionInfo.h"

#include "host/VersionText.h"

VersionInfo::VersionInfo()
    : m_text(TAPWIRE_VERSION_TEXT)
{
}
