#pragma once

#include "NoxApplication.h"
#include "NoxDlgDialog.h"
#include "NoxInteraction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Visibility = NoxDialog::Visibility;
using Sensitivity = NoxDialog::Sensitivity;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what climbs up to it as "Sender:Kind", where the kind is the class name less "NoxDlg" and "Notification".
class ListeningApplication : public NoxInteractiveApplication {
public:
    ListeningApplication() : NoxInteractiveApplication("Test") {}

    bool AnalyseNotification(NoxCommand* sender, NoxNotification* notification) override {
        std::string_view kind = notification->IsA();
        kind.remove_prefix(std::string_view("NoxDlg").size());
        kind.remove_suffix(std::string_view("Notification").size());
        heard.push_back(sender->GetName().Str() + ':' + std::string(kind));
        return true;
    }

    std::vector<std::string> heard;
};

/// An application with one shown dialog.
class WidgetTest : public testing::Test {
protected:
    WidgetTest() { dialog->SetVisibility(Visibility::Shown); }
    ~WidgetTest() override {
        NoxCommandDeletion(dialog);
        Settle();
    }

    static void Settle() { const NoxInteraction interaction; }

    std::vector<std::string> Heard() { return std::exchange(application->heard, {}); }

    /// Takes a notification at the widget that sends it.
    static void On(NoxDialog* widget, NoxNotification* notification, std::function<void()> handler) {
        widget->AddAnalyseNotificationCB(widget, notification, std::move(handler));
    }

    NoxHandle<ListeningApplication> application = NoxNew<ListeningApplication>();
    NoxDlgDialog* dialog = new NoxDlgDialog(*application, "Dialog");
};
