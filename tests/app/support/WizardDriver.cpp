#include "support/WizardDriver.h"

#include "support/AppTestHarness.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "platform/PathUtil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace AppTest {

QString UseProgramFolderWithDatabaseEdits(const QString& sql)
{
    const QString folder = UseProgramFolder(false);
    QDir().mkpath(folder + u"DataBase"_s);
    const QString database = folder + u"DataBase/solarData.db"_s;
    if (!QFile::copy(ShippedProgramFolder() + u"DataBase/solarData.db"_s, database)) {
        QTest::qFail("cannot copy the design database", __FILE__, __LINE__);
        return QString();
    }
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK;
    char* error = nullptr;
    if (ok)
        ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) {
        const QByteArray text = error ? QByteArray(error) : QByteArray(sqlite3_errmsg(db));
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return ok ? folder : QString();
}

bool ChooseComboText(QComboBox* combo, const QString& text)
{
    const int target = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (target < 0)
        return false;
    combo->setFocus();
    if (combo->currentIndex() != 0)
        QTest::keyClick(combo, Qt::Key_Home);
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    return combo->currentText() == text;
}

void TypeIntoCell(QAbstractItemView* view, int row, int column, const QString& text)
{
    // Editors closed before are gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    // The open editor lies over the cell.
    const QRect cell = view->visualRect(view->currentIndex());
    QLineEdit* editor = nullptr;
    for (QLineEdit* child : view->viewport()->findChildren<QLineEdit*>()) {
        if (child->isVisible() && cell.contains(child->geometry().center()))
            editor = child;
    }
    QVERIFY2(editor, "no cell editor opened");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // The view commits the editor's text on the next turn of the loop.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ComboEntries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

std::pair<QString, QString> ProvinceWithSecondCity()
{
    CSolarDataAdoCity* database = GetSolarApplication()->GetAdoCity();
    std::list<QString> provinces;
    database->GetAllProvinces(provinces);
    for (const QString& province : provinces) {
        std::list<QString> cities;
        database->GetAllCitys(province, cities);
        if (cities.size() >= 2)
            return {province, *std::next(cities.begin())};
    }
    return {};
}

QPushButton* FindButton(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace AppTest
