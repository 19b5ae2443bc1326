/*
 * Holds the program-wide FamilyTable and resolves a fixed id's settings dialog or result window. A
 * provider registered for that id takes priority; otherwise the id's family is asked, and the
 * result is null when neither exists.
 */
#include "TestFamily.h"

namespace cv {

FamilyTable& familyTable()
{
    static FamilyTable table;
    return table;
}

TestFamily* FamilyTable::family(int16 fixedId) const
{
    const auto it = m_families.find(fixedId);
    return it == m_families.end() ? nullptr : it->second;
}

TestSettingsDialog* FamilyTable::GetStartForm(int16 fixedId) const
{
    // Ids outside 0..23 give null before any map is searched. A provider stored as an empty
    // std::function is skipped, so the family's own window is used instead.
    if (fixedId < 0 || fixedId > 23)
        return nullptr;
    if (const auto it = m_startForms.find(fixedId); it != m_startForms.end() && it->second)
        return it->second();
    TestFamily* f = family(fixedId);
    return f ? f->GetStartForm() : nullptr;
}

TestResultWindow* FamilyTable::GetResultForm(int16 fixedId) const
{
    if (fixedId < 0 || fixedId > 23)
        return nullptr;
    if (const auto it = m_resultForms.find(fixedId); it != m_resultForms.end() && it->second)
        return it->second();
    TestFamily* f = family(fixedId);
    return f ? f->GetResultForm() : nullptr;
}

void FamilyTable::clear()
{
    m_families.clear();
    m_startForms.clear();
    m_resultForms.clear();
}

} // namespace cv
