/*
 * Builds the cube rotation result window at 265 x 217 and keeps the frame and the five labels of
 * the base class's counts block in the window's own named fields.
 */
#include "frmWRoAuswertung.h"

#include "modWRo.h"

namespace cv {

frmWRoAuswertung::frmWRoAuswertung(modWRo& module)
    : ResultWindowBase(module, QSize(265, 217))
{
    setObjectName(QStringLiteral("frmWRoAuswertung"));
    const CountsResult rows = addCountsResult(QStringLiteral("Rotations per round:"), { 89, 89, 97, 89, 97 });
    fraTxtErgebnis = rows.frame;
    lblDrehungen = rows.first;
    lblRichtig = rows.right;
    lblFalsch = rows.wrong;
    lblRichtigProMinute = rows.perMinute;
    lblGesamtergebnis = rows.overall;
}

} // namespace cv
