/*
 * Builds the factory grooves on first use and points the slots at the leading ones, which takes at
 * least six.
 */
#include "engine/model/GrooveManager.h"

#include "engine/model/FactoryGrooves.h"

GrooveManager &GrooveManager::shared()
{
    static GrooveManager manager;
    return manager;
}

GrooveManager::GrooveManager()
    : fullListGrooveArr(makeFactoryGrooves())
{
    grooveArr.assign(fullListGrooveArr.begin(), fullListGrooveArr.begin() + kGrooveSlotCount);
}
