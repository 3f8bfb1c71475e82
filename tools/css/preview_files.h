#pragma once

#include <QString>
#include <QStringList>

namespace orvala::tools::css {

// The preview rule file and the page that imports it, kept together in the
// program folder (the per-user data folder when that is not writable).
QString previewRulePath();   // css_builder.css
QString previewPagePath();   // style.htm

// The ten lines of the preview page.
QStringList previewPageLines();

// The rule file before the first store: an empty ".try" rule.
QString emptyPreviewRule();

// Writes the page / the rule text (already CR LF ended), Windows-1252; false when
// the file could not be written.
bool writePreviewPage();
bool writePreviewRule(const QString &ruleText);

} // namespace orvala::tools::css
