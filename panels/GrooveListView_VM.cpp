/*
 * Stores the target slot, signalling only real changes; the range is not checked.
 */
#include "panels/GrooveListView_VM.h"

void GrooveListView_VM::setSelectdSlot(int value)
{
    if (value == m_selectdSlot)
        return;
    m_selectdSlot = value;
    emit selectdSlotChanged();
}
