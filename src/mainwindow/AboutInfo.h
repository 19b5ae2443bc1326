#pragma once
// Everything the about box says about the program and its maker, in one place: the
// version, the rights line, the legal notice, the logo and the two links.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace cv::about {

inline constexpr int VersionMajor = CORVANA_VERSION_MAJOR;
inline constexpr int VersionMinor = CORVANA_VERSION_MINOR;
inline constexpr int VersionRevision = 4017;

inline QString copyrightLine()
{
    return QStringLiteral("\u00a9 The Corvana developers");
}
inline QString allRightsReserved()
{
    return QStringLiteral("All rights reserved.");
}

inline QString legalNotice()
{
    return QStringLiteral("This program is a training aid. It is not connected with any organisation "
                          "that runs pilot selection tests, and the results it shows say nothing about "
                          "the outcome of a real test. Names of tests and organisations belong to their "
                          "owners.");
}

// Opened with the desktop's handler: the web page as it stands, the address after "mailto:".
inline QString homepage()
{
    return QStringLiteral("www.example.org");
}
inline QString email()
{
    return QStringLiteral("support@example.org");
}

// The product logo, 150 x 50, for the blue panel of the about box.
inline QPixmap logo()
{
    QPixmap pixmap(150, 50);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A stylised wing: two white strokes rising to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    const QPointF wing[] = { { 4, 40 }, { 40, 8 }, { 46, 8 }, { 18, 40 } };
    p.drawPolygon(wing, 4);
    p.setBrush(QColor(255, 204, 0));
    const QPointF stripe[] = { { 22, 40 }, { 50, 14 }, { 54, 14 }, { 30, 40 } };
    p.drawPolygon(stripe, 4);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(58, 8, 92, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Corvana"));
    return pixmap;
}

} // namespace cv::about
