#pragma once
// The real window, shown offscreen, with its settings in a file of the test's own: nothing
// is read from or written to the user's settings.

#include "app/fDemo.h"
#include "app/pSymbolPreview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace stavora::test {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Open();
    }
    void TearDown() override { form.reset(); }

    // A new window on the same settings file: a restart.
    void Open() {
        form.reset();
        form = std::make_unique<TfrmDemo>(nullptr,
                                          std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat));
        if (!restarting) form->resize(900, 640);
        form->show();
        // Active, so that accelerators and shortcuts reach it as they reach a window in use.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
    }
    void Restart() {
        form->close();
        restarting = true;
        Open();
    }
    QString SettingsFile() const { return folder.filePath(QStringLiteral("settings.ini")); }
    QString Path(const char* Name) const { return folder.filePath(QString::fromUtf8(Name)); }

    void Choose(const char16_t* Name) {
        const int index = form->cmbBarcode->findText(QString::fromUtf16(Name));
        ASSERT_GE(index, 0);
        form->cmbBarcode->setCurrentIndex(index);
        QApplication::processEvents();
    }
    // A change typed into the grid: the grid stores the value and reports it.
    void Edit(const char16_t* Name, const String& Value) {
        ASSERT_GE(form->prpProperties->FindRow(Name), 0) << StringToUtf8(Name);
        form->prpProperties->SetPropertyValue(Name, Value, true, false);
        QApplication::processEvents();
    }
    String Value(const char16_t* Name) const { return form->prpProperties->Values(Name); }
    // Written beside the test program, in the build tree; docs/screenshots holds the
    // committed copies.
    static QString Screenshot(const QImage& Picture, const char* Name) {
        const QString Folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(Folder);
        const QString File = Folder + QLatin1Char('/') + QString::fromUtf8(Name);
        EXPECT_TRUE(Picture.save(File));
        return File;
    }

    QTemporaryDir folder;
    std::unique_ptr<TfrmDemo> form;
    bool restarting = false;
};

} // namespace stavora::test
