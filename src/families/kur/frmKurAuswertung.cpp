/*
 * Builds the 265 by 217 result window from the shared counts block and keeps its frame and five
 * value labels in named fields so they can be filled in later.
 */
#include "frmKurAuswertung.h"

#include "modKur.h"

namespace cv {

frmKurAuswertung::frmKurAuswertung(modKur& module)
    : ResultWindowBase(module, QSize(265, 217))
{
    setObjectName(QStringLiteral("frmKurAuswertung"));
    const CountsResult rows = addCountsResult(QStringLiteral("Number of rounds:"), { 73, 97, 97, 89, 89 });
    fraTxtErgebnis = rows.frame;
    lblDurchgaenge = rows.first;
    lblRichtig = rows.right;
    lblFalsch = rows.wrong;
    lblRichtigProMinute = rows.perMinute;
    lblGesamtergebnis = rows.overall;
}

} // namespace cv
