#include "platform/system/NotificationCenter.h"

namespace tessarune {

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter *center = new NotificationCenter; // outlives every observer
    return *center;
}

} // namespace tessarune
