/*
 * Ties the a/b/q test to its settings and its three windows. The base receives the test's id, its
 * duration key and its settings table. The create functions hand the base new windows, and the
 * typed getters cast the base's windows back.
 */
#include "modABQ.h"

#include "frmABQ.h"
#include "frmABQAuswertung.h"
#include "frmABQStart.h"

namespace cv {

modABQ::modABQ()
    : TestModuleBase(TestId, abq_keys::Dauer, abqSettingsTable())
{
}

void modABQ::ResetConfig()
{
    // Zeroes every setting; beforeOpen calls this before each opening.
    settings().zero();
}

AbqTargets modABQ::ABQBuchstaben() const
{
    // The three target letters in the order of their keys, 1 to 3.
    return { settings().text(abq_keys::Buchstabe1), settings().text(abq_keys::Buchstabe2),
        settings().text(abq_keys::Buchstabe3) };
}

frmABQStart* modABQ::startWindow() const
{
    // The cast holds only because createStartForm always makes a frmABQStart; the two run and
    // result getters rely on the same pairing.
    return static_cast<frmABQStart*>(startForm());
}

frmABQ* modABQ::runWindowABQ() const
{
    return static_cast<frmABQ*>(runWindow());
}

frmABQAuswertung* modABQ::resultWindowABQ() const
{
    return static_cast<frmABQAuswertung*>(resultWindow());
}

SettingsDialogBase* modABQ::createStartForm()
{
    return new frmABQStart(*this);
}

RunWindowBase* modABQ::createRunWindow()
{
    return new frmABQ(*this);
}

ResultWindowBase* modABQ::createResultWindow()
{
    return new frmABQAuswertung(*this);
}

modABQ& abqModule()
{
    // Built on the first call and shared by every later caller.
    static modABQ module;
    return module;
}

} // namespace cv
