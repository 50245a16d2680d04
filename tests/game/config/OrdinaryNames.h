#pragma once

#include <string_view>

// Names and phrases that players pick, one a line; a line that starts with # is a heading. Every one of them must pass
// the nickname filter, as written and in lower case. They are not taken from the filter's own stems. The few that
// hold a slur are refused on purpose, and BadWordTest.cpp names them.
inline constexpr std::string_view kOrdinaryNames = R"(
# First names
Alice
Amelia
Anastasia
Angus
Assunta
Barbara
Beatrice
Benedict
Bertrand
Bianca
Boris
Cassandra
Cassius
Charlotte
Chiara
Christophe
Clementine
Constance
Cornelius
Dagmar
Dick
Dickie
Dixie
Dominique
Dorothea
Eberhard
Elisabeth
Emmanuel
Enrico
Esmeralda
Fanny
Federico
Finnegan
Franziska
Gaylord
Genevieve
Giuseppe
Gretchen
Gunnar
Hannelore
Harshit
Heidi
Ignatius
Ingrid
Isidore
Jacqueline
Jasmine
Joaquim
Jolanda
Kasimir
Katarzyna
Klaus
Lars
Leopold
Lucrezia
Ludmila
Magdalena
Malgorzata
Marisol
Massimo
Matthias
Maximilian
Mercedes
Miroslav
Nadezhda
Nigel
Nikolai
Oksana
Olaf
Ottilie
Pascal
Penelope
Philippa
Priscilla
Rasmus
Reinhard
Rosalind
Sasha
Sebastiano
Sigmund
Siobhan
Stanislaw
Svetlana
Tancredi
Tatiana
Theodora
Ulrich
Ursula
Valentina
Vasilisa
Willy
Wojciech
Yolanda
Zbigniew
Zoë
Åsa
Björn
Jürgen
Søren
François
Inés
Małgorzata
# Surnames
Assange
Babcock
Bassett
Beckham
Cockburn
Cockcroft
Cummings
Dickens
Dickinson
Dickson
Fuchs
Glasscock
Hancock
Hitchcock
Hoare
Kuntz
Lipschitz
Peacock
Pissarro
Schittone
Shufflebottom
Sexton
Slutsky
Smith
Titmuss
Wankel
Whitcock
Wilcox
Woodcock
van der Sluis
Müller
Schwarzkopf
Dell'Acqua
O'Shaughnessy
García Márquez
# Places
Arsenal
Bangkok
Clitheroe
Cockermouth
Essex
Lightwater
Middlesex
Penistone
Shitterton
Sussex
Wankie
Niger
Nigeria
Montenegro
Assisi
Hancock County
# Words
analysis
assassin
assemble
assessment
bassist
cassette
circumstance
classic
cocktail
cockpit
compass
Dickensian
document
embarrass
grapefruit
harass
hassle
massage
passage
passholder
peacocks
pennant
scrapbook
shiitake
shuttlecock
therapist
titanic
Titanium
button
mishit
Shitake
cockatoo
Cocktails at dawn
Swanky
Shoreline
Whoever
cunning
Hitchhiker
Matsushita
Kumite
# Words that run together
林阴道
乌龟头
发射精度
老虎机器人
支援交通
牲畜生产
破烂货车
破解版权
女性奴隶
心智障碍
水乳交融
Administration
# Games and the run
badminton
Badminton Star
Tumbledash fan
Dash Runner
Coin Collector
Night Owl Rider
Speedy Pip
Bruno the Brave
Rocket Zib
Lucky Lala
Moonbeam Rider
Comet Chaser
Speedrunner
gamer4life
Pro Gamer 2026
xX_Shadow_Xx
NoobMaster
Sir Jumps A Lot
The Great Escape
Happy Feet
Captain Carrot
Mister Whiskers
Princess Peach Fan
Rainbow Dash
Sunny Side Up
Thunder Bolt
Ice Queen
Fire Fox
Silver Arrow
Golden Goose
Lazy Sunday
Coffee Addict
Pizza Lover
Cat Mom
Dog Dad
Grandpa Joe
Little Miss Sunshine
Skater Boy
Ninja Turtle
Space Cadet
Dragon Slayer
Wizard of Oz
Free Spirit
Freedom Rider
Gold Rush
Diamond Girl
Free Gold Coast
Live Casino Royale Fan
Password Keeper
Team Spirit
Official Fan Club
Staff Sergeant
Teamwork
Support Hero
Mod Squad
Webmaster
Drug Store Cowboy
Heroine
Weedkiller
Cocoa Bean
Scholar
Assistant
Passenger
Massachusetts
Hass Avocado
# Names from elsewhere
Yoshito
Siriporn
Hiroshi
Takeshi
Sakura
Kim Min-jun
Nguyen Van Phuc
Tran Thi Hoa
Priya Sharma
Arjun Kumar
Siddharth Singh
Oluwaseun
Chukwuemeka
Fatima Zahra
Mohammed Ali
Aisha
Kwame Asante
Ayşe Yılmaz
Mehmet Öz
Nasrin
Assassin
# 人名
王伟
李娜
张伟
刘洋
陈静
杨帆
赵磊
黄敏
周杰
吴昊
徐丽
孙悦
马超
马力
马丽
马小跳
马可波罗
司马懿
司马光
朱婷
胡歌
郭靖
林峰
何炅
高圆圆
曹操
曹妮
尼玛
尼克
尼古拉斯
玛丽
玛利亚
玛雅
玛格丽特
麻生
比尔
比利
史密斯
史努比
史蒂夫
威廉
威尔逊
薇薇
紫薇
蔷薇
张三丰
沙比娜
冰冰
陳美麗
欧阳娜娜
诸葛亮
上官婉儿
慕容复
令狐冲
东方不败
小龙女
孙悟空
猪八戒
沙和尚
唐三藏
哪吒
杨过
黄蓉
韦小宝
林黛玉
贾宝玉
薛宝钗
王熙凤
花木兰
穆桂英
李白
杜甫
苏轼
白居易
王羲之
岳飞
# 日常用语
好记性不如烂笔头
烂笔头
装比赛
来几吧
吃鸡吧
大吉大利今晚吃鸡吧
我们走吧
去网吧
酒吧
吧台
几巴掌
打了他几巴掌
几何
好几吧
比赛
比如
比萨
比特币
比一比
你妈比你爸高
你马上来
他马上到
其他马的品种
没妈的孩子像根草
铅笔
毛笔
钢笔
笔记本
笔名
装笔袋
装笔芯
傻瓜
傻傻的
煞白
煞气
煞费苦心
煞有介事
吊车
吊灯
吊桥
吊毛巾
上吊绳
钓鱼
草莓
草原
小草
草帽
芝麻
麻花
大麻花
麻将
麻辣烫
泥鳅
泥人张
尼姑
拼搏
搏击
脉搏
堵车
添堵
采访
神采
文采
采花
冲浪
冲刺
冲锋
金砖
砖头
八卦
卦象
芯片
灯芯
笔芯
威信
增加威信
权威
威力
溅起水花
溅人一身水
搔痒
搔首弄姿
装裱
裱花
歼灭
歼击机
加强歼击机部队
悲惨
惨叫
元旦
一旦
花旦
历史
史书
蛋糕
鸡蛋
炒鸡蛋
烧鸡
鸡腿
吃鸡
鸡尾酒
图书管理员
宿舍管理员
仓库管理员
小区保安
工作日
服务员
客人
官方网站
手机
比心
妈妈的宝贝
妈妈我爱你
他妈妈
你妈妈好
看我操作
操场
体操
做操
日记
日子
小日子
日本
干杯
干净
干饭人
逼真
逼近
逼迫
被逼无奈
屁股
放屁
狗狗
小狗
狗年
贱卖
骚扰
老鼠
猪猪侠
蠢萌
臭豆腐
臭美
烂漫
烂苹果
烂熟于心
破烂王
奶奶家
大爷
大爷爷
全家福
祖宗十八代
姐姐
妹妹
娘子
新娘
老娘舅
他们
你们
我的
没事的
蓝色情人
色彩
情人节
成人礼
激情澎湃
小姐姐
成人教育
上门服务
卖萌
买卖
批发
大麻雀
白粉蝶
听话
听话的孩子
话费
充电
充值卡
加油
加我好友
扫码
点击
恭喜发财
中奖
领奖台
免费
钻石
金币
低价
代表
兼职
赚钱
万元户
稳赚
贷款
放款
信用
发票
办证
验证
解冻
账号
安全
安全第一
转账
定金
回报
投资
福利
私聊
排名
分数
修改
下载
网上冲浪
在线学习
真人秀
手机游戏
博彩
彩票
百家姓
六合
时时刻刻
老虎
棋牌
捕鱼达人
扑克牌
美女
荷官
内幕
注册
地下城
首存
高赔
冰淇淋
海洛
可卡
摇头
迷魂
迷情
催眠
毒蛇
客服
中心
管理
系统
官方
公告
运营
团队
开发
跑酷达人
跑跑跑
快乐跑者
冲冲冲
奔跑吧兄弟
跑吧
天天向上
早上好
晚安
我爱中国
一路顺风
万事如意
心想事成
身体健康
学习进步
步步高升
年年有余
岁岁平安
花好月圆
春暖花开
山清水秀
风和日丽
海阔天空
鸟语花香
画蛇添足
守株待兔
亡羊补牢
对牛弹琴
井底之蛙
狐假虎威
杯弓蛇影
马到成功
一马当先
龙马精神
万马奔腾
千里马
小马过河
斑马线
黑马
马马虎虎
马路
马铃薯
马拉松
木马
宝马
骑马
车水马龙
)";
