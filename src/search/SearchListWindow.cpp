// The search window's handlers and what the main window asks of it.
#include "ui/frmSearchList.h"

void frmSearchList::ClearSearch()
{
    txtSearchString->clear();
    txtSearchResults->clear();
}

void frmSearchList::DropDefaultButton()
{
    cmdSearchString->setDefault(false);
}
