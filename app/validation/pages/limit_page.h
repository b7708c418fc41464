#pragma once

#include "app/validation/pages/ev_page.h"

class EVTable;
class LimitSection;
class QCheckBox;
class QFrame;

/// How one bus's limit page differs from another's.
struct LimitPageTraits {
    struct Section {
        QString title;
        const char* nameSuffix;
        int group;  ///< the `EvGroup` whose rows it lists
        int firstRow = 0;
        int rowCount = -1;     ///< all rows from the first
        int secondGroup = -1;  ///< all rows of it in a second table under the first, such as a window that follows
    };

    /// What is stored for a row that the page does not list. It is disabled either way.
    enum class Unlisted { NoLimits, KeepValues };

    QList<Section> sections;
    Unlisted unlisted = Unlisted::KeepValues;
    bool defaultHidesBar = true;  ///< Default also hides the offer to overwrite
};

/// The last step: which items are tested, and against which limits. Stored limits are shown as they are; when the bus
/// has changed since, a bar offers to overwrite them.
class LimitPage : public VirtualEVSettings_EV {
    Q_OBJECT

public:
    void saveToModel(VirtualEVStruct* model) override;
    void loadFromModel(VirtualEVStruct* model) override;
    /// Puts the texts back, but not the check marks.
    void setPageDefaults() override;
    int ErrorCount() const override;

protected:
    LimitPage(VirtualEVStruct* model, LimitPageTraits traits, QWidget* parent);

    /// Frequency, time and voltage.
    static QList<LimitPageTraits::Section> UsualSections();

    /// The standard's rows for the bus as the earlier steps have set it up.
    virtual EvSpecRows defaultRows(const VirtualEVStruct& model) const = 0;
    /// Whether the stored limits, if any, give way to the defaults without a question.
    virtual bool ShowsDefaults(const VirtualEVStruct& model) const { return model.isDefault; }
    /// Whether the bus has the items of a section. A hidden section is folded, and its errors do not count.
    virtual bool ShowsSection(int /*section*/, const VirtualEVStruct& /*model*/) const { return true; }

    /// The table that lists the group's rows.
    EVTable& TableOf(int group) const;
    bool IsCustom() const;

private:
    /// The rows of a group that one table lists.
    struct Listing {
        LimitSection* section;
        EVTable* table;
        int group;
        int firstRow;
        int rowCount;  ///< -1 for all from the first
    };

    QWidget* MakeTableArea();
    void ShowRows(const EvSpecRows& rows);
    void on_ckCustomEnable_clicked(bool checked);
    void on_btnOverwrite_clicked();
    void on_btnCancel_clicked();

    const LimitPageTraits m_traits;
    QWidget* const m_overwriteBar;
    QCheckBox* const m_customEnable;
    QList<Listing> m_listings;        ///< of all sections, in their order
    QList<LimitSection*> m_sections;  ///< as in the traits
    QList<QFrame*> m_linesAfter;      ///< of each section but the last
};
