"""The task list: its window, the pictures of a row, and every task with its targets."""
from draw import GOLD, LIME, SLATE, faint, place
from kit import ui
from kit.faces import button_face, fill_face, inset_face, track_face
from kit.icons import checklist, flag, gem, sized
from kit.lights import ray_fan
from pipeline.layout import panel, scroll

# By task type: a line of up to 25 letters, and the targets of which the day draws one.
TASKS = (
    ("Use {} shields", (2, 3, 5)), ("Pick up {} magnets", (3, 5, 8)), ("Run {} m in all", (3000, 5000, 8000)),
    ("Run {} m in one go", (800, 1200, 2000)), ("Collect {} coins", (500, 1000, 2000)), ("Get {} coins in a run", (200, 300, 500)),
    ("Score {} in all", (50000, 100000, 200000)), ("Score {} in a run", (20000, 40000, 60000)), ("Beat {} monsters", (10, 20, 30)),
    ("Jump {} times", (100, 200, 300)), ("Double jump {} times", (30, 60, 100)), ("Dodge {} missiles", (5, 10, 20)),
    ("Rush {} times", (3, 5, 8)), ("Use your skill {} times", (3, 5, 10)), ("Play {} endless runs", (2, 3, 5)),
    ("Clear {} levels", (2, 3, 5)), ("Earn {} stars", (3, 6, 9)), ("Reach {} bonus stages", (2, 3, 4)),
    ("Buy {} supplies", (2, 3, 5)), ("Use {} head starts", (2, 3, 4)), ("Play {} ladder matches", (2, 3, 5)),
    ("Play {} versus matches", (2, 3, 5)), ("Enter {} contest runs", (2, 3, 4)), ("Ride for {} m", (1000, 2000, 4000)),
    ("Run {} m with a pet", (1000, 2000, 4000)), ("Hatch {} eggs", (2, 3, 4)), ("Hunt for treasure {} times", (2, 3, 4)),
)
IDS_PER_TYPE = 100
# The game stacks the rows this far apart.
ROW_PITCH = 100
# A row's picture is empty to the left of this.
ROW_LEFT, ROW_WIDTH = 124, 940


def build(out):
    out.dictionary("otherPng/Task.xml", {str(kind): ",".join(map(str, targets)) for kind, (_, targets) in enumerate(TASKS)})
    out.dictionary("otherPng/task_describe.xml", {str(kind * IDS_PER_TYPE + i): words.format(target)
                                                  for kind, (words, targets) in enumerate(TASKS) for i, target in enumerate(targets)})
    out.picture("task_4.png", (ROW_WIDTH, 98), place(inset_face(ROW_WIDTH - ROW_LEFT, 96), ROW_LEFT / 2))
    out.picture("task_cube_10.png", (130, 130), ray_fan(64, GOLD[0]))
    # The game gives rows icons by their place, whatever the day drew: the first shares the shield of the shop, the others
    # show a goal flag and a list, which suit any task.
    out.picture("equ/citieshi.png", (68, 68), sized(flag(), 66))
    out.picture("task_3.png", (68, 68), sized(checklist(), 66))
    out.picture("task_5.png", (52, 52), sized(gem(), 52))
    out.picture("task_bt_1.png", (150, 60), faint(button_face(150, 60, SLATE, "To do"), 0.55))
    out.picture("task_bt.png", (150, 60), button_face(150, 60, LIME, "Done"))
    out.picture("task_exp_1.png", (230, 28), track_face(230, 28))
    out.picture("task_exp_2.png", (228, 28), fill_face(222, 20, LIME))
    # The game stacks the rows 100 apart from the top of the list: it shows four whole ones, at either end of seven.
    out.layout("res/csb/task.csb", panel(size=ui.SCREEN, touch=True), ui.window("Daily Tasks", (900, 510), close=None, at=(640, 322)),
               scroll(name="ScrollView_1", clip=True, size=(824, 400), at=(228, 100), snap_step=ROW_PITCH),
               ui.paragraph("No tasks yet.\nTap Daily on the home screen\nto get today's list.", (560, 160), 30,
                            name="noTasks", at=(640, 310)), size=ui.SCREEN)
