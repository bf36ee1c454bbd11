#pragma once

// Every public class of the library.
#include <tessera/tessera_global.h>
#include <tessera/basedialog.h>
#include <tessera/nstylebutton.h>
#include <tessera/pushbuttonex.h>
#include <tessera/vdialog.h>
#include <tessera/commondialog.h>
#include <tessera/vdialogviewborder.h>
#include <tessera/vmessagebox.h>
#include <tessera/custommessagebox.h>
#include <tessera/watermarkwidget.h>
#include <tessera/brindleunits/vcombobox.h>
#include <tessera/brindleunits/vcomboboxdelegate.h>
#include <tessera/widgets/labelex.h>
#include <tessera/widgets/globallabelex.h>
#include <tessera/widgets/alarmlabel.h>
#include <tessera/widgets/headeritem.h>
#include <tessera/widgets/checkboxheaderview.h>
#include <tessera/widgets/tableviewwithprogress.h>
#include <tessera/widgets/freezetableview.h>
#include <tessera/widgets/tablewidget.h>
#include <tessera/brindleunits/vspinbox.h>
#include <tessera/customwidgetex.h>
#include <tessera/modeldialog.h>
#include <tessera/watermarkdialog.h>
