#pragma once

// The processor list's entries, and typing in the list.

#include <QStandardItemModel>

class QComboBox;

namespace orvex {

/// The processor list's model. Every entry's text begins with a space (" AMD K6 ..."), so a
/// search by the start of the text, which is how typed letters find an entry, also looks past
/// the leading spaces: "amd k6" finds " AMD K6 MMX PR166 166 MHz (2.9/3.3v)". The texts
/// themselves stay as they are.
class CpuListModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith
                                                                | Qt::MatchWrap)) const override;
};

/// Gives `list` a CpuListModel (call it before the entries are added). In the closed list a
/// space typed in the middle of a name ("AMD K6") then goes on with the name, as in the open
/// list, instead of opening the list; a space on its own still opens it.
void installCpuList(QComboBox* list);

} // namespace orvex
