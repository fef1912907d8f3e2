#include "panels/GroovePlacement.h"

#include "engine/AudioManager.h"
#include "engine/model/GrooveManager.h"

bool placeGrooveInSlot(NQAudioManager &conductor, int slot, const Groove &source)
{
    auto &grooveSlots = GrooveManager::shared().grooveArr;
    if (slot < 0 || std::size_t(slot) >= grooveSlots.size())
        return false;
    // A new object: from now on the slot and its source are independent.
    grooveSlots[std::size_t(slot)] = std::make_shared<Groove>(source);
    if (conductor.grooveIndex() == slot)
        conductor.loadGroove(*grooveSlots[std::size_t(slot)]);
    return true;
}
