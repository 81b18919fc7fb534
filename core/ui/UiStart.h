#pragma once
// What the widgets layer puts behind the model's ports when the program starts: the real message
// boxes behind the message port, the busy pointer behind its tell, and the dialogs of the request
// table (core/Requests.h) as each subsystem's ui/ builds them.

// Called once by main() (and by the widget tests' main) after the QApplication is made.
void InstallUi();
