// The slots the application is built against: each interface's own
// operations follow the SDK's, and the operations the library calls sit at
// their positions (the headers check the positions when they compile; this
// checks that every entry became the virtual it stands for).
#include <gtest/gtest.h>

#include "db/core/DbLayoutManagerReactor.h"
#include "documents/WyCustBlockUtils.h"
#include "documents/WyDatabase.h"
#include "documents/WyDatabaseReactor.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "documents/WyDocumentManagerReactor.h"
#include "documents/WyHistoryStack.h"
#include "documents/WyHostAppServices.h"
#include "documents/WyLayoutManagerReactor.h"
#include "services/OperationOrder.h"

TEST(WyOperationOrder, DocumentAndItsManager)
{
  ExpectOperationOrder(vtableSlot(&OdRxObject::isEqualTo) + 1, {
    WY_OPERATION(1, CWyDocument, GetDevice),
    WY_OPERATION(2, CWyDocument, GetDatabase),
    WY_OPERATION(3, CWyDocument, GetCommandDatabase),
    WY_OPERATION(4, CWyDocument, GetAPI),
    WY_OPERATION(5, CWyDocument, GetUserIO),
    WY_OPERATION(6, CWyDocument, GetActiveView),
    WY_OPERATION(7, CWyDocument, GetMainSelectionSet),
    WY_OPERATION(9, CWyDocument, CreateSelectionSet),
    WY_OPERATION(10, CWyDocument, GetInputPointManager),
    WY_OPERATION(14, CWyDocument, GetWidget),
    WY_OPERATION(20, CWyDocument, GetCommandContext),
    WY_OPERATION(31, CWyDocument, GetDrawInfoFlag),
    WY_OPERATION(32, CWyDocument, Reserved32),
  });
  ExpectOperationOrder(2, {
    WY_OPERATION(2, CWyDocumentManager, OpenDocument),
    WY_OPERATION(4, CWyDocumentManager, GetActiveDocument),
    WY_OPERATION(7, CWyDocumentManager, GetDocumentCount),
    WY_OPERATION(8, CWyDocumentManager, GetDocumentAt),
    WY_OPERATION(10, CWyDocumentManager, GetDocumentOfFile),
    WY_OPERATION(11, CWyDocumentManager, GetDocumentOfDatabase),
    WY_OPERATION(12, CWyDocumentManager, AddReactor),
    WY_OPERATION(13, CWyDocumentManager, RemoveReactor),
    WY_OPERATION(14, CWyDocumentManager, GetModalState),
  });
  ExpectOperationOrder(vtableSlot(&OdRxObject::isEqualTo) + 1, {
    WY_OPERATION(2, CWyDocumentManagerReactor, DocumentCreated),
    WY_OPERATION(3, CWyDocumentManagerReactor, DocumentToBeDestroyed),
    WY_OPERATION(4, CWyDocumentManagerReactor, DocumentDestroyed),
    WY_OPERATION(5, CWyDocumentManagerReactor, DatabaseAttached),
    WY_OPERATION(6, CWyDocumentManagerReactor, DatabaseDetached),
    WY_OPERATION(9, CWyDocumentManagerReactor, DocumentActivated),
    WY_OPERATION(13, CWyDocumentManagerReactor, DocumentPreOpen),
  });
}

TEST(WyOperationOrder, DatabaseAfterTheSdksDatabase)
{
  ExpectOperationOrder(vtableSlot(&OdDbDatabase::getDWGCODEPAGE) + 1, {
    WY_OPERATION(1, CWyDatabase, SaveToFile),
    WY_OPERATION(3, CWyDatabase, GetUnitsFormatter),
    WY_OPERATION(4, CWyDatabase, GetFileData),
    WY_OPERATION(6, CWyDatabase, GetGsModel),
    WY_OPERATION(7, CWyDatabase, GetCacheGsModel),
    WY_OPERATION(174, CWyDatabase, Reserved174),
    WY_OPERATION(175, CWyDatabase, getCIRCLERAD),
    WY_OPERATION(177, CWyDatabase, getCMDECHO),
    WY_OPERATION(197, CWyDatabase, getLASTPOINT),
    WY_OPERATION(252, CWyDatabase, setDIASTAT),
    WY_OPERATION(275, CWyDatabase, getDBMOD),
    WY_OPERATION(276, CWyDatabase, setDBMOD),
    WY_OPERATION(277, CWyDatabase, Reserved277),
  });
}

TEST(WyOperationOrder, HostAppServicesAfterTheSdksServices)
{
  ExpectOperationOrder(vtableSlot(&OdDbHostAppServices::getGRIPSIZE) + 1, {
    WY_OPERATION(22, CWyHostAppServices, GetAuditReportMode),
    WY_OPERATION(26, CWyHostAppServices, GetNewDrawingBaseName),
    WY_OPERATION(90, CWyHostAppServices, GetKeywordDefaultColor),
    WY_OPERATION(92, CWyHostAppServices, GetKeywordOptionColor),
    WY_OPERATION(94, CWyHostAppServices, GetOptionFlags),
    WY_OPERATION(132, CWyHostAppServices, GetOsnapSize),
    WY_OPERATION(234, CWyHostAppServices, GetLanguageId),
    WY_OPERATION(238, CWyHostAppServices, GetLineweightUnits),
    WY_OPERATION(256, CWyHostAppServices, GetNoteEditor),
    WY_OPERATION(266, CWyHostAppServices, GetOffsetGapType),
    WY_OPERATION(286, CWyHostAppServices, GetClosestIntersectionValue),
    WY_OPERATION(504, CWyHostAppServices, GetRuntimeFlags),
    WY_OPERATION(505, CWyHostAppServices, SetRuntimeFlags),
    WY_OPERATION(506, CWyHostAppServices, GetInterfaceFlags),
    WY_OPERATION(508, CWyHostAppServices, GetGraphicsFlags),
    WY_OPERATION(612, CWyHostAppServices, GetPropertyFactoryFirstText),
    WY_OPERATION(614, CWyHostAppServices, GetPropertyFactorySecondText),
    WY_OPERATION(634, CWyHostAppServices, GetModelSpaceSwitch),
    WY_OPERATION(708, CWyHostAppServices, IsSystemVariableName),
    WY_OPERATION(709, CWyHostAppServices, GetSystemVariableName),
    WY_OPERATION(711, CWyHostAppServices, GetSystemVariableKey),
    WY_OPERATION(714, CWyHostAppServices, Reserved714),
  });
  // The operation before getPassword is the host's.
  EXPECT_EQ(vtableSlot(&CWyHostAppServices::findFile) + 1, vtableSlot(&OdDbHostAppServices::getPassword));
}

TEST(WyOperationOrder, CustomBlockServicesHistoryAndLayoutReactor)
{
  ExpectOperationOrder(2, {
    WY_OPERATION(9, CWyCustBlockUtils, IsCustomBlock),
    WY_OPERATION(11, CWyCustBlockUtils, GetCustomBlockDefinition),
    WY_OPERATION(13, CWyCustBlockUtils, RemoveCustomization),
    WY_OPERATION(39, CWyCustBlockUtils, Reserved39),
    WY_OPERATION(3, CWyBlockEditorUtils, Reserved3),
    WY_OPERATION(6, CWyCustBlockConverterUtils, Reserved6),
    WY_OPERATION(5, CWyHistoryStack, Reserved5),
  });
  ExpectOperationOrder(vtableSlot(&OdDbLayoutManagerReactor::plotStyleTableChanged) + 1, {
    WY_OPERATION(1, CWyLayoutManagerReactor, layoutToBeDeactivated),
    WY_OPERATION(2, CWyLayoutManagerReactor, layoutToBeActivated),
  });
}
