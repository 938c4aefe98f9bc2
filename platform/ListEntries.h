#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The entries of a ListControl: one list of texts that a whole list of the
// catalogue can be handed to and taken from as it is, shared, without an item
// per entry.
class ListEntries : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList& texts() const { return m_texts; }
    // Added after the last entry, in order.
    void append(const QStringList& texts);
    void removeAt(int row);
    void clear();
    // Every entry replaced at once.
    void assign(const QStringList& texts);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_texts;
};
