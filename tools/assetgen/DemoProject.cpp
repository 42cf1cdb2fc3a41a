/*
 * Builds the demo project in memory as a table of scenes and writes it out in one call at the end.
 * A scene is appended first and then completed in place through t.last(), so its marks and scroll
 * position must be set before the next append. The step numbers are typed into the texts, so
 * moving a scene means renumbering them by hand.
 */
#include "DemoProject.h"

#include "ProjectKit.h"
#include "documents/ProjectFile.h"

namespace quorvane::assetgen {

namespace {

// Gives the scenes built here one common size, 800 by 600, which is also the size DrawFuseBox
// paints at, so marks can be placed by reading coordinates off the picture.
Scene Plant(const char* name, const char* picture, const QString& text, const QString& information)
{
    return SampleScene(QString::fromUtf8(name), QString::fromUtf8(picture), 800, 600, text,
                       information);
}

}  // namespace

bool WriteDemoProject(const QString& path, QString* error)
{
    SceneTable t;

    t << Plant("Pump station 2", "control panel.jpg",
               TextLines({"Pump station 2: stopping pump 2 and making it safe, in five steps."}),
               InformationLines({"A walk through the lock-out of pump 2.",
                                 "Forward steps to the next scene, Back to the one before."}));
    AddMarks(t.last(),
             {{"Blue", "Left", "100%", 512, 200, false, "Flow meter"},
              {"Green", "Down", "100%", 150, 346, false, "RUN: the pump is running"}},
             {});

    t << Plant("Stop the pump", "control panel.jpg",
               TextLines({"1. Press STOP and wait until the flow meter reads 0."}),
               InformationLines({"STOP is the black button in the bottom row.",
                                 "The RUN lamp goes out when the pump has stopped."}));
    AddMarks(t.last(), {{"Red", "Down", "125%", 270, 456, true, "Press STOP"}},
             {{"Step 1", 300, 440, "STOP halts the pump; it stays ready to start"}});
    ScrollTo(t.last(), 0, 180);

    t << Plant("Switch to OFF", "control panel.jpg", TextLines({"2. Turn the MODE switch to OFF."}),
               InformationLines({"With the switch at OFF, neither the panel nor the plant "
                                 "control can start the pump."}));
    AddMarks(t.last(), {{"Red", "Down", "100%", 515, 326, true, "Turn to OFF"}}, {});
    ScrollTo(t.last(), 0, 100);

    t << Plant("Open the fuse box", "fuse box.jpg",
               TextLines({"3. Switch off fuse switch 10, which feeds pump 2."}),
               InformationLines({"Distribution board DB-1 is beside the control panel.",
                                 "Its list of circuits names circuit 10 Pump 2."}));
    // The x of 178 is the middle of module 10 in the lower row that DrawFuseBox paints: the row
    // starts at 124 with circuit 9, so circuit 10 spans 160 to 196. If that row moves or is
    // renumbered, this mark and the scene's texts must follow.
    AddMarks(t.last(), {{"Red", "Up", "125%", 178, 468, true, "Fuse switch 10: Pump 2"}},
             {{"Pump 2", 200, 500, "Circuit 10"}});
    ScrollTo(t.last(), 0, 150);

    t << Plant("Measure", "terminal strip.jpg",
               TextLines({"4. Measure between each phase and protective earth: 0 V."}),
               InformationLines({"Use the two-pole tester; test it on a live socket first.",
                                 "L1, L2 and N against PE must each read 0 V."}));
    AddMarks(t.last(), {{"Green", "Up", "100%", 255, 382, false, "Protective earth"}},
             {{"L1", 154, 210, "Phase 1"},
              {"L2", 184, 190, "Phase 2"},
              {"N", 217, 210, "Neutral"},
              {"PE", 244, 190, "Protective earth"}});

    t << Plant("Safe to work", "control panel.jpg",
               TextLines({"5. Hang your lock and tag on the MODE switch. The pump is safe."}),
               InformationLines({"Only the person whose lock hangs on the switch may remove it."}));
    AddMarks(t.last(), {{"Green", "Right", "200%", 476, 395, false, "Lock and tag here"}}, {});
    ScrollTo(t.last(), 0, 100);

    // The size passed is that of the finished table, 6 here, so this call has to stay after the
    // last append.
    const WriteResult written = WriteProjectFile(path, t, int(t.size()), SampleTwipsPerPixel);
    // The error text is touched only on failure, so callers must go by the returned value.
    if (!written.Ok)
        *error = QStringLiteral("cannot write %1: %2").arg(path, written.Reason);
    return written.Ok;
}

}  // namespace quorvane::assetgen
