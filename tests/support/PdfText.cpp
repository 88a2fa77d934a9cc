#include "support/PdfText.h"

#include <QProcess>

QString PdfText(const QString& path, const QStringList& options) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), QStringList(options) << path << QStringLiteral("-"));
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
