#pragma once

#include "app/trigger/framework/byte_grid_view.h"
#include "app/trigger/framework/virtual_clause_trig_ui.h"
#include "common/clause/buses/sd_clause_struct.h"

class QLabel;

/// One dialog for SD, SDIO and eMMC cards: the card type is the dialog's own choice.
class SD_Trigger : public ClauseBusDialog<SD_ClauseStruct> {
    Q_DECLARE_TR_FUNCTIONS(SD_Trigger)

public:
    SD_Trigger(ProtocolTrigBlock* block, int channelCount, QWidget* parent);

private:
    void AddChannels();
    void AddProtocolPage(BoundForm& page);
    void AddDataPage(BoundForm& page);
    void AddErrorButton();
    void BuildEditor(BoundForm& form, Codec::Condition& condition);
    void AddData0(BoundForm& form, Codec::Condition& condition);
    std::vector<ByteGridBox> Boxes(Codec::Condition& condition, QLabel* help);
    void ResetToDefaults() override;

    /// The user's commands of the card type, read from their file again.
    void LoadUserCommands();
    /// The condition's list: the tables' entries, then the user's commands.
    QStringList Entries(const Codec::Condition& condition);
    /// The list as the user reads it: the entries that are no command of the standard in the user's language.
    QStringList ShownEntries(const Codec::Condition& condition);
    void StartEntry(Codec::Condition& condition, int entry);
    void ChangeCardType();
    void ChangeResponses();
    void EditUserCommands();

    QStringList m_userCommands;
    /// Counts the changes of the user's commands, so that frames of theirs are laid out again.
    int m_userCommandsRead = 0;
};
