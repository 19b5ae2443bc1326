/*
 * Builds the aircraft positioning result window from the base's counts layout and keeps its group
 * box and its five value labels.
 */
#include "frmFPTAuswertung.h"

#include "modFPT.h"

namespace cv {

frmFPTAuswertung::frmFPTAuswertung(modFPT& module)
    : ResultWindowBase(module, QSize(265, 217))
{
    setObjectName(QStringLiteral("frmFPTAuswertung"));
    const CountsResult rows = addCountsResult(QStringLiteral("Rotations per round:"), { 49, 81, 89, 73, 49 });
    fraTxtErgebnis = rows.frame;
    lblDrehungen = rows.first;
    lblRichtig = rows.right;
    lblFalsch = rows.wrong;
    lblRichtigProMinute = rows.perMinute;
    lblGesamtergebnis = rows.overall;
}

} // namespace cv
