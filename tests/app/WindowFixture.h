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
        ASSERT_TRUE(Folder.isValid());
        Open();
    }
    void TearDown() override { Form.reset(); }

    // A new window on the same settings file: a restart.
    void Open() {
        Form.reset();
        Form = std::make_unique<TfrmDemo>(nullptr,
                                          std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat));
        if (!Restarting) Form->resize(900, 640);
        Form->show();
        // Active, so that accelerators and shortcuts reach it as they reach a window in use.
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        QApplication::processEvents();
    }
    void Restart() {
        Form->close();
        Restarting = true;
        Open();
    }
    QString SettingsFile() const { return Folder.filePath(QStringLiteral("settings.ini")); }
    QString Path(const char* Name) const { return Folder.filePath(QString::fromUtf8(Name)); }

    void Choose(const char16_t* Name) {
        const int index = Form->cmbBarcode->findText(QString::fromUtf16(Name));
        ASSERT_GE(index, 0);
        Form->cmbBarcode->setCurrentIndex(index);
        QApplication::processEvents();
    }
    // A change typed into the grid: the grid stores the value and reports it.
    void Edit(const char16_t* Name, const String& Value) {
        ASSERT_GE(Form->prpProperties->FindRow(Name), 0) << StringToUtf8(Name);
        Form->prpProperties->SetPropertyValue(Name, Value, true, false);
        QApplication::processEvents();
    }
    String Value(const char16_t* Name) const { return Form->prpProperties->Values(Name); }
    // Written beside the test program, in the build tree; docs/screenshots holds the
    // committed copies.
    static QString Screenshot(const QImage& Picture, const char* Name) {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        const QString file = folder + QLatin1Char('/') + QString::fromUtf8(Name);
        EXPECT_TRUE(Picture.save(file));
        return file;
    }

    QTemporaryDir Folder;
    std::unique_ptr<TfrmDemo> Form;
    bool Restarting = false;
};

} // namespace stavora::test
