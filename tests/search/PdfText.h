/*
 * Runs poppler's command line tools on a PDF and hands back its text or its page count for tests
 * to compare.
 */
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTest>

namespace quorvane::test {

// What poppler's tools read from a PDF file (scripts/setup.sh installs them).
inline QString RunPoppler(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    // A tool that fails or takes over 30 seconds gives the same empty text as one that prints
    // nothing.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfText(const QString& pdf)
{
    return RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
}

inline int PdfPageCount(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(RunPoppler(QStringLiteral("pdfinfo"), {pdf}));
    // A failed pdfinfo also ends here, with -1.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace quorvane::test
