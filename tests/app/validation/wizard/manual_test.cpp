#include <QTextDocumentFragment>

#include "tests/app/validation/wizard/wizard_fixture.h"
#include "tests/support/manual_text.h"

namespace {

TEST_F(Wizard, TheManualHasAHeadingForEveryStep) {
    const QStringList lines = ManualLines("Electrical_Validation_Manual.pdf");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Electrical Validation Manual");
    for (const char* caption : {"lbGeneral", "lbDecode", "lbTrigger", "lbValid"}) {
        // The caption is a picture of the step's state and its name.
        const QString step = QTextDocumentFragment::fromHtml(Text(caption))
                                 .toPlainText()
                                 .remove(QChar::ObjectReplacementCharacter)
                                 .trimmed();
        ASSERT_FALSE(step.isEmpty()) << caption;
        EXPECT_TRUE(lines.contains(step)) << "no heading for the step " << step.toStdString();
    }
}

}  // namespace
