/*
 * Rewrites texts and host names by chained QString steps; the inputs stay unchanged.
 */
#include "core/WyUtilsResources.h"

#include <algorithm>

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

QString CWyUtilsResources::resourceStringSimplified(QString const& text)
{
  static const QRegularExpression notAlphanumeric(QStringLiteral("[^0-9a-z]"));
  // Lowering comes first because the pattern keeps only lower-case letters; "A--B!" becomes "a  b
  // ", then "a b", then "a-b".
  return text.toLower()
    .replace(notAlphanumeric, QStringLiteral(" "))
    .simplified()
    .replace(QLatin1Char(' '), QLatin1Char('-'));
}

QString CWyUtilsResources::resourceStringUrl4PList(QString const& url)
{
  static const QString prefix = QStringLiteral("www.");
  return url.startsWith(prefix) ? url.mid(prefix.size()) : url;
}

QString CWyUtilsResources::resourceStringUrl4PListReversed(QString const& url)
{
  // KeepEmptyParts preserves doubled dots: "a..b" gives "b..a".
  QStringList parts = resourceStringUrl4PList(url).split(QLatin1Char('.'), Qt::KeepEmptyParts);
  std::reverse(parts.begin(), parts.end());
  return parts.join(QLatin1Char('.'));
}
