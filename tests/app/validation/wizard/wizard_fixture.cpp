#include "tests/app/validation/wizard/wizard_fixture.h"

#include <QListView>
#include <QTest>

void Wizard::Open(const EV_SETTINGS& settings, int channelCount) {
    auto opened = std::make_unique<EVSettings_UI>(channelCount, 0);
    opened->SetSettings(settings);
    wizard = std::move(opened);
    wizard->show();
}

void Wizard::ChooseBus(const QString& name) {
    auto& list = Find<QListView>("EVList");
    const QModelIndex entry = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, name).value(0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(entry).center());
    QApplication::processEvents();
}

void Wizard::Press(const QString& button, int times) {
    while (times-- > 0) {
        Usable<QAbstractButton>(button).click();
        QApplication::processEvents();
    }
}

void Wizard::Choose(const QString& combo, const QString& entry) {
    Usable<QComboBox>(combo).setCurrentText(entry);
    EXPECT_EQ(Text(combo), entry);
}

void Wizard::GoToLimits() {
    while (Text("btnNext") == "Next" && !HasFailure()) {
        Press("btnNext");
    }
}

EV_SETTINGS Wizard::Apply() {
    GoToLimits();
    Press("btnNext");
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    return wizard->Settings();
}

QString Wizard::Text(const QString& name) {
    QWidget& widget = Find(name);
    return widget.property(qobject_cast<QComboBox*>(&widget) != nullptr ? "currentText" : "text").toString();
}

QString Wizard::Range(const QString& section, int row) {
    return MinEdit(section, row).text() + ".." + MaxEdit(section, row).text();
}

QString Wizard::Symbol(const QString& section, int row) {
    return Table(section).cellWidget(row, 0)->findChild<QLabel*>()->text();
}

QLineEdit& Wizard::LimitEdit(const QString& section, int row, int column) {
    return *qobject_cast<QLineEdit*>(Table(section).cellWidget(row, column));
}
