#pragma once

#include "model/SolarCalendar.h"
#include "platform/Format.h"
#include "widgets/FieldCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <utility>
#include <vector>

// One field of a catalogue type in a dialog: a text or a number member,
// its label (the field's name) and range, its unit and how it is shown.
template <class T>
struct TypeField
{
    enum class Shown {
        Shortest, // the shortest text that reads back to the value
        WholeCut, // "%.0f" of the value cut to two decimals
        Whole     // "%.0f"
    };

    FieldSpec spec;
    QString unit;
    QString T::*text = nullptr;
    double T::*number = nullptr;
    Shown shown = Shown::Shortest;
    bool readOnly = false;
    bool hidden = false;
};

// The fields of a catalogue type as rows of label, edit and unit: shows a
// type in them and reads them back into one, checking every number.
template <class T>
class CTypeFieldForm
{
public:
    explicit CTypeFieldForm(std::vector<TypeField<T>> fields)
        : m_fields(std::move(fields))
    {
    }

    const std::vector<TypeField<T>>& Fields() const { return m_fields; }

    // The form, with the leading rows (label, widget) first.
    QWidget* Build(QWidget* parent, const std::vector<std::pair<QString, QWidget*>>& leading)
    {
        auto* form = new QWidget(parent);
        auto* grid = new QGridLayout(form);
        grid->setContentsMargins(0, 0, 0, 0);
        int row = 0;
        for (const auto& [label, widget] : leading) {
            auto* text = new QLabel(label, form);
            text->setBuddy(widget);
            grid->addWidget(text, row, 0);
            grid->addWidget(widget, row, 1);
            ++row;
        }
        for (const TypeField<T>& field : m_fields) {
            auto* edit = new QLineEdit(form);
            edit->setReadOnly(field.readOnly);
            m_edits.push_back(edit);
            if (field.hidden) {
                edit->hide();
                continue;
            }
            auto* text = new QLabel(field.spec.name, form);
            text->setBuddy(edit);
            grid->addWidget(text, row, 0);
            grid->addWidget(edit, row, 1);
            if (!field.unit.isEmpty())
                grid->addWidget(new QLabel(field.unit, form), row, 2);
            ++row;
        }
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(row, 1);
        return form;
    }

    static QString ShowNumber(const TypeField<T>& field, double value)
    {
        switch (field.shown) {
        case TypeField<T>::Shown::WholeCut:
            return Format("%.0f", GetDataPointTwo(value));
        case TypeField<T>::Shown::Whole:
            return Format("%.0f", value);
        case TypeField<T>::Shown::Shortest:
            break;
        }
        return NumberToText(value);
    }

    void Show(const T& type)
    {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            const TypeField<T>& field = m_fields[i];
            m_edits[i]->setText(field.text ? type.*(field.text) : ShowNumber(field, type.*(field.number)));
        }
    }

    // Every field into type, in table order; false at the first number that
    // is refused (message shown, focus on its edit, nothing else read).
    bool Read(T& type) const
    {
        T read = type;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            const TypeField<T>& field = m_fields[i];
            if (field.text)
                read.*(field.text) = m_edits[i]->text();
            else if (!ReadCheckedField(m_edits[i], field.spec, read.*(field.number)))
                return false;
        }
        type = read;
        return true;
    }

    QLineEdit* EditOf(double T::*member) const
    {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].number == member)
                return m_edits[i];
        }
        return nullptr;
    }

    QLineEdit* EditOf(QString T::*member) const
    {
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].text == member)
                return m_edits[i];
        }
        return nullptr;
    }

    // The edits a user types into, in table order.
    QList<QWidget*> TypedEdits() const
    {
        QList<QWidget*> edits;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (!m_fields[i].hidden && !m_fields[i].readOnly)
                edits << m_edits[i];
        }
        return edits;
    }

private:
    std::vector<TypeField<T>> m_fields;
    std::vector<QLineEdit*> m_edits;
};
