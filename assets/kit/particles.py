"""The particle systems of the menus and the run."""
from draw import GOLD, PINK, SKY, TEAL, WHITE
from kit.lights import sparkle

SPARK, PETAL = "plist/spark.png", "petal/Petal04.png"


def build(out):
    out.picture(SPARK, (32, 32), sparkle(15))

    def system(name, image, count, colours, **fields):
        common = {"duration": -1, "additive": False, "angle": 90, "angle_variance": 180, "spin_variance": 120}
        out.particles(f"plist/{name}.plist", image=image, max_particles=count, start_color=colours[0] + "ff",
                      end_color=colours[1] + "00", life_variance=fields["life"] / 4,
                      speed_variance=fields["speed"] / 3, start_size_variance=fields["start_size"] / 3,
                      **common | fields)

    system("run_t", SPARK, 16, (WHITE, GOLD[1]), life=0.5, angle=180, angle_variance=12, speed=300, spread_y=30,
           start_size=22, end_size=6)
    system("run_d", SPARK, 10, (WHITE, GOLD[1]), life=0.5, speed=40, spread_x=70, spread_y=70, start_size=24,
           end_size=6)
    system("protectd", SPARK, 8, (WHITE, TEAL[0]), life=0.9, speed=24, spread_x=60, spread_y=60, gravity_y=40,
           start_size=20, end_size=6)
    system("bigpet", SPARK, 5, (WHITE, GOLD[0]), life=1.1, speed=20, spread_x=52, spread_y=18, start_size=24,
           end_size=8)
    system("wujin_start", SPARK, 14, (WHITE, GOLD[0]), life=1.4, angle_variance=35, speed=50, spread_x=70, spread_y=30,
           start_size=26, end_size=8)
    system("flower1", PETAL, 14, (PINK[0], PINK[1]), life=6, angle=235, angle_variance=25, speed=60, spread_x=640,
           spread_y=200, gravity_y=-8, start_size=20, end_size=16)
    system("flower5", SPARK, 24, (GOLD[0], SKY[0]), life=2.2, speed=90, spread_x=60, spread_y=40, gravity_y=12,
           start_size=32, end_size=12)
