// CWyHostAppServices: the application-wide services the SDK asks for files,
// fonts and settings, extended by the application's own settings. The
// application derives its implementation from it; the library reaches it
// through the system services.
//
// The application is built against the order of its operations (one list
// below, counted after the SDK's); ReservedNN keeps place NN of an operation
// only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyMutex.h"
#include "core/WyOperationTable.h"
#include "db/core/DbHostAppServices.h"
#include "root/OdString.h"
#include "root/OdTypes.h"

#define WY_HOST_APP_SERVICES_OPERATIONS(OP, SLOT, DECADE, CENTURY)                 \
  SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6) SLOT(7) SLOT(8) SLOT(9)          \
  DECADE(1) SLOT(20) SLOT(21)                                                      \
  /* Non-zero: a recovery writes its report beside the drawing. */                 \
  OP(22, virtual OdUInt16 GetAuditReportMode() const = 0;)                         \
  SLOT(23) SLOT(24) SLOT(25)                                                       \
  /* The base of automatic names of new drawings. */                               \
  OP(26, virtual OdString GetNewDrawingBaseName() const = 0;)                      \
  /* Whether file dialogs are on (FILEDIA). */                                     \
  OP(27, virtual bool GetFileDialogSetting() const = 0;)                           \
  SLOT(28) SLOT(29)                                                                \
  DECADE(3) DECADE(4) DECADE(5) DECADE(6) DECADE(7) DECADE(8)                      \
  /* Colours of the default keyword and of the keyword options in prompts, */      \
  /* 0xRRGGBB. */                                                                  \
  OP(90, virtual OdUInt32 GetKeywordDefaultColor() const = 0;)                     \
  SLOT(91)                                                                         \
  OP(92, virtual OdUInt32 GetKeywordOptionColor() const = 0;)                      \
  SLOT(93)                                                                         \
  /* Bit 0x20: legacy character set for TrueType fonts; 0x40: no regeneration */   \
  /* abort; 0x1000: a drawing in feet (INSUNITS 2) counts engineering and */       \
  /* architectural lengths in feet. */                                             \
  OP(94, virtual OdUInt32 GetOptionFlags() const = 0;)                             \
  SLOT(95) SLOT(96) SLOT(97) SLOT(98) SLOT(99)                                     \
  DECADE(10) DECADE(11) DECADE(12) SLOT(130) SLOT(131)                             \
  /* The object-snap marker size, also the snap distance. */                       \
  OP(132, virtual OdInt16 GetOsnapSize() const = 0;)                               \
  /* Object-snap option bits; 0x1: object snaps pass over hatches. */              \
  OP(133, virtual OdUInt32 GetObjectSnapOptions() const = 0;)                      \
  SLOT(134) SLOT(135) SLOT(136) SLOT(137) SLOT(138) SLOT(139)                      \
  DECADE(14) DECADE(15) DECADE(16) DECADE(17) DECADE(18) DECADE(19)                \
  DECADE(20) DECADE(21) DECADE(22) SLOT(230) SLOT(231) SLOT(232) SLOT(233)         \
  /* The language of the user interface; 0 follows the operating system. */        \
  OP(234, virtual OdInt32 GetLanguageId() const = 0;)                              \
  SLOT(235) SLOT(236) SLOT(237)                                                    \
  /* 0: lineweights in inches, otherwise in millimetres. */                        \
  OP(238, virtual OdUInt16 GetLineweightUnits() const = 0;)                        \
  SLOT(239) DECADE(24)                                                             \
  SLOT(250) SLOT(251) SLOT(252) SLOT(253) SLOT(254) SLOT(255)                      \
  /* "OldEditor" (any case) selects the old text editor. */                        \
  OP(256, virtual OdString GetNoteEditor() const = 0;)                             \
  SLOT(257) SLOT(258) SLOT(259)                                                    \
  SLOT(260) SLOT(261) SLOT(262) SLOT(263) SLOT(264) SLOT(265)                      \
  /* The gap type of polyline offsets. */                                          \
  OP(266, virtual OdInt16 GetOffsetGapType() const = 0;)                           \
  SLOT(267) SLOT(268) SLOT(269) DECADE(27)                                         \
  SLOT(280) SLOT(281) SLOT(282) SLOT(283) SLOT(284) SLOT(285)                      \
  /* Read by the closest-intersection search of object snaps. */                   \
  OP(286, virtual double GetClosestIntersectionValue() const = 0;)                 \
  SLOT(287) SLOT(288) SLOT(289) DECADE(29) CENTURY(3) CENTURY(4)                   \
  SLOT(500) SLOT(501) SLOT(502) SLOT(503)                                          \
  /* Read and written as a whole: bit 2 partial loading, bit 23 on request */      \
  /* of the partial load, bit 31 the performance log. */                           \
  OP(504, virtual OdInt32 GetRuntimeFlags() const = 0;)                            \
  OP(505, virtual void SetRuntimeFlags(OdInt32 flags) = 0;)                        \
  /* Bit 0x400: dragging always previews the entities; 0x2000: commands stay */    \
  /* out of the history log; 0x200000: the dark style of the interface. */         \
  OP(506, virtual OdUInt32 GetInterfaceFlags() const = 0;)                         \
  SLOT(507)                                                                        \
  /* Bit 0x8 selects the OpenGL buffer format 0x10000 instead of 1. */             \
  OP(508, virtual OdUInt32 GetGraphicsFlags() const = 0;)                          \
  SLOT(509) DECADE(51) DECADE(52) DECADE(53) DECADE(54) DECADE(55) DECADE(56)      \
  DECADE(57) DECADE(58) DECADE(59) DECADE(60) SLOT(610) SLOT(611)                  \
  /* Two texts the property class factory reads. */                                \
  OP(612, virtual OdString GetPropertyFactoryFirstText() const = 0;)               \
  SLOT(613)                                                                        \
  OP(614, virtual OdString GetPropertyFactorySecondText() const = 0;)              \
  SLOT(615) SLOT(616) SLOT(617) SLOT(618) SLOT(619) DECADE(62)                     \
  SLOT(630) SLOT(631) SLOT(632) SLOT(633)                                          \
  /* 1: model space is the active space. */                                        \
  OP(634, virtual OdUInt16 GetModelSpaceSwitch() const = 0;)                       \
  SLOT(635) SLOT(636) SLOT(637) SLOT(638) SLOT(639)                                \
  DECADE(64) DECADE(65) DECADE(66) DECADE(67) DECADE(68) DECADE(69)                \
  SLOT(700) SLOT(701) SLOT(702) SLOT(703) SLOT(704) SLOT(705) SLOT(706) SLOT(707)  \
  /* Whether the upper-case name is a system variable that may be set from */     \
  /* the command line (bInteractive: for a user at the prompt). */                 \
  OP(708, virtual bool IsSystemVariableName(const OdString& name, bool bInteractive) const = 0;) \
  /* The variable's own name for a typed name. */                                  \
  OP(709, virtual void GetSystemVariableName(const OdString& typed, OdString& name) const = 0;) \
  SLOT(710)                                                                        \
  /* The key of the variable in the system-variable dictionary. */                 \
  OP(711, virtual void GetSystemVariableKey(const OdString& name, OdString& key) const = 0;) \
  SLOT(712) SLOT(713) SLOT(714)

class HALDEMOR_EXPORT CWyHostAppServices : public OdDbHostAppServices2
{
public:
  CWyHostAppServices();
  ~CWyHostAppServices() override;

  // The application finds files itself.
  OdString findFile(const OdString& fileName, OdDbDatabase* pDb, int hint) override = 0;

  WY_DECLARE_OPERATIONS(WY_HOST_APP_SERVICES_OPERATIONS)

protected:
  // A recursive mutex for the application's implementation; the library
  // never locks it.
  CWyMutex m_mutex;
};

WY_CHECK_OPERATIONS(CWyHostAppServices, WY_HOST_APP_SERVICES_OPERATIONS, 714)
