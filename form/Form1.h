// The window as the system sees it: the scene state and the controls, read
// back from the toolkit rather than mirrored.
#pragma once

#include "scene/Scene.h"
#include "toolkit/Toolkit.h"

namespace window {

struct Controls {
    toolkit::Form& form;
    toolkit::Label& w;
    toolkit::Label& Label2;
    toolkit::Label& Label3;
    toolkit::Label& Label4;
    toolkit::TextBox& Text1;
    toolkit::TextBox& Text2;
    toolkit::ScrollBar& HScroll1;
    toolkit::ScrollBar& VScroll1;
    toolkit::ControlArray<toolkit::PictureBox> Picture1;
    toolkit::CommandButton& Command3;
    toolkit::ControlArray<toolkit::Label> Label6;
    toolkit::ControlArray<toolkit::TextBox> Text3;
    toolkit::CommandButton& Command1;
    toolkit::CommandButton& Command2;
    toolkit::CommandButton& Command4;
    toolkit::CommandButton& Command5;
    toolkit::CommandButton& Command6;
    toolkit::CommandButton& Command7;
    toolkit::CommandButton& Command8;
    toolkit::CommandButton& Command9;
    toolkit::ControlArray<toolkit::OptionButton> Option1;
    // Every route, where there are more than the option buttons offer.
    toolkit::ListBox& routeList;
    toolkit::ControlArray<toolkit::Label> Label5;
    toolkit::TextBox& Text6;
    toolkit::ScrollBar& HScroll5;
    // Beyond the exercise: the string's length, its graph, the figure.
    toolkit::CheckBox& panelCheckBox;
    toolkit::PictureBox& lengthPanel;
    toolkit::PictureBox& lengthGraph;
    toolkit::CommandButton& copyFigureButton;
    toolkit::CommandButton& saveFigureButton;
    // The fourth dimension box's ▲ and ▼; Label6(3) and Text3(3) are its
    // label and box.
    toolkit::CommandButton& fourthUpButton;
    toolkit::CommandButton& fourthDownButton;
    // 共有: the task as a link and its QR code.
    toolkit::CommandButton& shareButton;
    // 予想してから、たしかめる: the prediction's label and box, and たしかめる.
    toolkit::Label& predictionLabel;
    toolkit::TextBox& predictionBox;
    toolkit::CommandButton& checkButton;
    // カードにする: the pupil's work as one picture to hand in.
    toolkit::CommandButton& cardButton;
};

// What the pointer did on the canvas Picture1(1).
enum class MouseAction { Down, Move, Up };

struct Form1 {
    scene::Scene scene;
    Controls ui;
    toolkit::EventPump& events;
};

}  // namespace window
