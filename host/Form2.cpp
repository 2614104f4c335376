/*
 * Describes the settings dialog as data and turns the user's actions into unloading it. The
 * constructor fills in the window and its controls and gives Command1 the focus. Clicks, the keys
 * it answers to and close requests all pass through ControlClicked, which acts only for Command1
 * and only while the window is loaded. ShowForm2Modal hands the platform both the window to show
 * and the object that receives its events.
 */
#include "host/Form2.h"

#include "assets/Embedded.h"

namespace kestrin {

namespace {

// Leaves font and foreColour at their defaults, so a control that needs others sets them after
// this returns.
DialogControl Placed(DialogControlKind kind, const char* name, int left, int top, int width, int height,
                     const char* caption) {
    DialogControl control;
    control.kind = kind;
    control.name = name;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.caption = caption;
    return control;
}

}  // namespace

Form2::Form2() {
    window.name = "Form2";
    window.caption = "設定！！";
    window.clientWidth = 5700;
    window.clientHeight = 3255;
    window.icon = {assets::kestrin_ico, assets::kestrin_ico_size};

    DialogControl label1 = Placed(DialogControlKind::Label, "Label1", 300, 120, 5235, 495, "ケストリンのスクリーンセーバ！！");
    label1.font = {"ＭＳ Ｐ明朝", 18, true, false, false, kCharsetJapanese};

    DialogControl image1 = Placed(DialogControlKind::Image, "Image1", 240, 840, 1860, 1740, "");

    // The space between the words is an ideographic one.
    DialogControl label2 = Placed(DialogControlKind::Label, "Label2", 2160, 780, 1395, 255, "Programed\u3000By");

    DialogControl label3 = Placed(DialogControlKind::Label, "Label3", 2700, 1140, 2655, 435, "Kestrin");
    label3.font = {"Times New Roman", 15.75f, true, true, true, kCharsetWestern};
    label3.foreColour = kWhite;

    DialogControl label4 = Placed(DialogControlKind::Label, "Label4", 2280, 1800, 3135, 795,
                                 "このアプリケーションを使用したことによるいかなる不都合について、"
                                 "作者は一切の責任はとりません。");

    DialogControl command1 = Placed(DialogControlKind::CommandButton, "Command1", 4020, 2700, 1515, 435, "閉じる");

    window.controls = {label1, image1, label2, label3, label4, command1};
    // The lookup searches window.controls, so the list has to be filled first; otherwise IndexOf
    // throws.
    command1_ = window.IndexOf("Command1");
    window.focus = command1_;
}

void Form2::Command1_Click() { window.Unload(); }

void Form2::ControlClicked(std::size_t index) {
    if (window.Loaded() && index == command1_) Command1_Click();
}

// Enter and Space act on whichever control window.focus names; keys other than these and Escape do
// nothing.
void Form2::KeyPressed(int keyCode) {
    if (keyCode == kKeyReturn || keyCode == kKeySpace)
        ControlClicked(window.focus);
    else if (keyCode == kKeyEscape)
        CloseRequested();
}

void Form2::CloseRequested() { ControlClicked(command1_); }

void ShowForm2Modal(Platform& platform) {
    Form2 form;
    platform.ShowModal(form.window, form);
}

}  // namespace kestrin
