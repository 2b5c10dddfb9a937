<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Announcement</name>
    <message>
        <source>1 day</source>
        <translation>1日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Time derived: %1, %2</source>
        <translation>算出した所要時間: %1、%2</translation>
    </message>
    <message>
        <source>Time derived: %1, %2, ends %3</source>
        <translation>算出した所要時間: %1、%2、終了 %3</translation>
    </message>
    <message>
        <source>Time derived: %1</source>
        <translation>算出した所要時間: %1</translation>
    </message>
    <message>
        <source>Time derived: %1, ends %2</source>
        <translation>算出した所要時間: %1、終了 %2</translation>
    </message>
    <message>
        <source>Speed derived: %1</source>
        <translation>算出した速度: %1</translation>
    </message>
    <message>
        <source>Speed derived: %1, %2 in SI units</source>
        <translation>算出した速度: %1、SI単位で %2</translation>
    </message>
    <message>
        <source>Size derived: %1</source>
        <translation>算出したサイズ: %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Size in %1</source>
        <translation>サイズ (%1)</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>サイズ (バイト)</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes</source>
        <translation>1 %1 = %2 バイト</translation>
    </message>
    <message>
        <source>Speed in %1</source>
        <translation>速度 (%1)</translation>
    </message>
    <message>
        <source>Speed in bit/s</source>
        <translation>速度 (bit/s)</translation>
    </message>
    <message>
        <source>1 %1 = %2 bit/s</source>
        <translation>1 %1 = %2 bit/s</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bit/s)</source>
        <translation>1000 の累乗で数えて %1 %2 (%3 bit/s)</translation>
    </message>
    <message>
        <source>Speed in bytes/s</source>
        <translation>速度 (バイト/秒)</translation>
    </message>
    <message>
        <source>1 %1 = %2 bytes/s</source>
        <translation>1 %1 = %2 バイト/秒</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes/s)</source>
        <translation>1000 の累乗で数えて %1 %2 (%3 バイト/秒)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>所要時間 (秒)</translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation>所要時間 (分)</translation>
    </message>
    <message>
        <source>1 minute = %1 seconds</source>
        <translation>1 分 = %1 秒</translation>
    </message>
    <message>
        <source>Time in hours</source>
        <translation>所要時間 (時間)</translation>
    </message>
    <message>
        <source>1 hour = %1 seconds</source>
        <translation>1 時間 = %1 秒</translation>
    </message>
    <message>
        <source>Time in days</source>
        <translation>所要時間 (日)</translation>
    </message>
    <message>
        <source>1 day = %1 seconds</source>
        <translation>1 日 = %1 秒</translation>
    </message>
    <message>
        <source>Lock the size</source>
        <translation>サイズを固定</translation>
    </message>
    <message>
        <source>Lock the size: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>サイズを固定: その欄の値を保ち、残りの二つの量を互いから計算します (%1)</translation>
    </message>
    <message>
        <source>Lock the speed</source>
        <translation>速度を固定</translation>
    </message>
    <message>
        <source>Lock the speed: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>速度を固定: その欄の値を保ち、残りの二つの量を互いから計算します (%1)</translation>
    </message>
    <message>
        <source>Lock the time</source>
        <translation>時間を固定</translation>
    </message>
    <message>
        <source>Lock the time: its fields are kept and the other two quantities follow each other (%1)</source>
        <translation>時間を固定: その欄の値を保ち、残りの二つの量を互いから計算します (%1)</translation>
    </message>
    <message>
        <source>Duration, whole days</source>
        <translation>期間 (日数)</translation>
    </message>
    <message>
        <source>Duration, time of day</source>
        <translation>期間 (時分秒)</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Size in Bytes</source>
        <translation>サイズ (バイト)</translation>
    </message>
    <message>
        <source>Start date calendar</source>
        <translation>開始日のカレンダー</translation>
    </message>
    <message>
        <source>End date calendar</source>
        <translation>終了日のカレンダー</translation>
    </message>
    <message>
        <source>Unlock the size: its fields can be edited again (%1)</source>
        <translation>サイズの固定を解除: その欄を再び編集できます (%1)</translation>
    </message>
    <message>
        <source>Unlock the speed: its fields can be edited again (%1)</source>
        <translation>速度の固定を解除: その欄を再び編集できます (%1)</translation>
    </message>
    <message>
        <source>Unlock the time: its fields can be edited again (%1)</source>
        <translation>時間の固定を解除: その欄を再び編集できます (%1)</translation>
    </message>
    <message>
        <source>Until this end</source>
        <translation>この終了まで</translation>
    </message>
    <message>
        <source>Until this end (%1): the duration becomes the time from the start to this end</source>
        <translation>この終了まで (%1): 期間を開始からこの終了までの時間にします</translation>
    </message>
    <message>
        <source>%1 %2 counted in powers of 1000 (%3 bytes)</source>
        <translation>1000 の累乗で数えて %1 %2 (%3 バイト)</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Digits only here. To give a unit, paste the text: %1</source>
        <translation>ここには数字だけを入力できます。単位を付けるにはテキストを貼り付けてください: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no place here</source>
        <translation>「%1」はここでは使えません</translation>
    </message>
    <message>
        <source>Three decimals at most</source>
        <translation>小数は3桁までです</translation>
    </message>
    <message>
        <source>One decimal separator at most</source>
        <translation>小数点は1つまでです</translation>
    </message>
    <message>
        <source>Fifteen digits at most</source>
        <translation>数字は15桁までです</translation>
    </message>
    <message>
        <source>No digits after the E: no exponent (1E3 is 1000)</source>
        <translation>E の後に数字がありません: 指数はありません (1E3 は 1000)</translation>
    </message>
    <message>
        <source>Read as %1: &quot;%2&quot; without three digits behind it is the decimal separator</source>
        <translation>%1 と読みました: 後ろに3桁の数字がない「%2」は小数点です</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: the midnight that ends a day is 00:00:00 of the next day</source>
        <translation>時は23まで、分と秒は59までです: 一日を終える午前0時は翌日の00:00:00です</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59: whole days go into the days</source>
        <translation>時は23まで、分と秒は59までです: 丸一日は日数に入れます</translation>
    </message>
    <message>
        <source>Hours run to 23, minutes and seconds to 59</source>
        <translation>時は23まで、分と秒は59までです</translation>
    </message>
    <message>
        <source>At most %1 %2</source>
        <translation>最大 %1 %2</translation>
    </message>
    <message>
        <source>%1 works in the end date or time: the duration becomes the time from the start to that end</source>
        <translation>%1は終了日または終了時刻で使えます。期間が開始からその終了までの時間になります</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Which amount? Two are in the text</source>
        <translation>どの値ですか？ テキストに2つあります</translation>
    </message>
    <message>
        <source>Which amount? Several are in the text</source>
        <translation>どの値ですか？ テキストに複数あります</translation>
    </message>
    <message>
        <source>Not a size: %1</source>
        <translation>サイズではありません: %1</translation>
    </message>
    <message>
        <source>Not a speed: %1</source>
        <translation>速度ではありません: %1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>数値ではありません: %1</translation>
    </message>
    <message>
        <source>No negative amounts: %1</source>
        <translation>負の値は使えません: %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Unlock the time to read a progress line</source>
        <translation>進行状況の行を読むには時間のロックを解除してください</translation>
    </message>
    <message>
        <source>%1: the line has no total, and the speed is locked</source>
        <translation>%1: 行に合計がなく、速度がロックされています</translation>
    </message>
    <message>
        <source>%1: the transfer has finished, no time is left</source>
        <translation>%1: 転送は完了しています。残り時間はありません</translation>
    </message>
    <message>
        <source>%1: the line has no rate yet</source>
        <translation>%1: 行にまだ転送速度がありません</translation>
    </message>
    <message>
        <source>%1: a summary, not a progress line</source>
        <translation>%1: 進行状況の行ではなく、要約です</translation>
    </message>
    <message>
        <source>%1: %2 done at %3; the line has no total, so the speed only</source>
        <translation>%1: %2 完了、%3。行に合計がないため速度のみ</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4</source>
        <translation>%1: %3 のうち %2 完了、%4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the size is locked, so the speed only</source>
        <translation>%1: %3 のうち %2 完了、%4。サイズがロックされているため速度のみ</translation>
    </message>
    <message>
        <source>%1: %2 of %3 done at %4; the speed is locked, so what is left only</source>
        <translation>%1: %3 のうち %2 完了、%4。速度がロックされているため残りのみ</translation>
    </message>
    <message>
        <source>%1 — %2 left, ends %3</source>
        <translation>%1 — 残り %2、終了 %3</translation>
    </message>
    <message>
        <source>%1; %2 says %3</source>
        <translation>%1。%2 の表示は %3</translation>
    </message>
    <message>
        <source>%1: the line is cut: copy it whole</source>
        <translation>%1: 行が切れています。行全体をコピーしてください</translation>
    </message>
    <message>
        <source>%1: at %2; the line has no total, so the speed only</source>
        <translation>%1: %2; 行に合計がないため、速度のみ</translation>
    </message>
    <message>
        <source>%1: %2 left at %3</source>
        <translation>%1: 残り %2、%3</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the size is locked, so the speed only</source>
        <translation>%1: 残り %2、%3; サイズがロックされているため、速度のみ</translation>
    </message>
    <message>
        <source>%1: %2 left at %3; the speed is locked, so what is left only</source>
        <translation>%1: 残り %2、%3; 速度がロックされているため、残りのみ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1; %2 has taken %3 so far</source>
        <translation>%1。%2 はこれまでに %3 かかりました</translation>
    </message>
    <message>
        <source>%1; the total from the percentage</source>
        <translation>%1。合計はパーセンテージから</translation>
    </message>
    <message>
        <source>%1; the total from %2&apos;s ETA and rate</source>
        <translation>%1。合計は %2 の ETA とレートから</translation>
    </message>
    <message>
        <source>%1; the total is the size the window had, which the line agrees with</source>
        <translation>%1。合計はウィンドウにあったサイズで、行と一致します</translation>
    </message>
    <message>
        <source>%1; the rate is in bits, as %2&apos;s ETA tells</source>
        <translation>%1。%2 の ETA から、レートはビット単位です</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the ETA counts</source>
        <translation>%1。レートが %2 の ETA と合わないため、ETA を使います</translation>
    </message>
    <message>
        <source>%1; the rate disagrees with %2&apos;s ETA, so the average it comes from counts</source>
        <translation>%1。レートが %2 の ETA と合わないため、ETA の元の平均を使います</translation>
    </message>
    <message>
        <source>From a progress line: %1</source>
        <translation>進行状況の行から: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 counted in powers of 1000: %2</source>
        <translation>1000 の累乗で数えて %1: %2</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>期間 %1</translation>
    </message>
    <message>
        <source>Pasted: %1</source>
        <translation>貼り付け: %1</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>Summary copied</source>
        <translation>概要をコピーしました</translation>
    </message>
    <message>
        <source>Taken: %1</source>
        <translation>確定しました: %1</translation>
    </message>
    <message>
        <source>Size locked: a new speed or time derives the other</source>
        <translation>サイズを固定しました: 新しい速度または時間からもう一方を算出します</translation>
    </message>
    <message>
        <source>Size unlocked</source>
        <translation>サイズの固定を解除しました</translation>
    </message>
    <message>
        <source>Speed locked: a new size or time derives the other</source>
        <translation>速度を固定しました: 新しいサイズまたは時間からもう一方を算出します</translation>
    </message>
    <message>
        <source>Speed unlocked</source>
        <translation>速度の固定を解除しました</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>開始 %1</translation>
    </message>
    <message>
        <source>Start %1, ends %2</source>
        <translation>開始 %1、終了 %2</translation>
    </message>
    <message>
        <source>Time locked: a new size or speed derives the other</source>
        <translation>時間を固定しました: 新しいサイズまたは速度からもう一方を算出します</translation>
    </message>
    <message>
        <source>Time unlocked</source>
        <translation>時間の固定を解除しました</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>速度: %1</translation>
    </message>
    <message>
        <source>Speed in SI: %1</source>
        <translation>速度 (SI 単位): %1</translation>
    </message>
    <message>
        <source>Line rate: %1</source>
        <translation>回線レート: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>所要時間: %1</translation>
    </message>
    <message>
        <source>Start: %1 %2</source>
        <translation>開始: %1 %2</translation>
    </message>
    <message>
        <source>End: %1 %2</source>
        <translation>終了: %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Duration: %n day(s) %1</source>
        <comment>whole days, then the time of day</comment>
        <translation>
            <numerusform>期間: %n 日 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>Press Enter or move to another field to take it</source>
        <translation>Enter キーを押すか別の欄に移動すると、この値が使われます</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Speed (bits)</source>
        <translation>速度 (ビット)</translation>
    </message>
    <message>
        <source>Speed (bytes)</source>
        <translation>速度 (バイト)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Some values are on their limit.
Results may not be accurate</source>
        <translation>一部の値が上限に達しています。
結果は正確でない可能性があります</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Not a date: %1 %2 %3; the last date is back</source>
        <comment>day, name of the month, year</comment>
        <translation>存在しない日付です: %3年%2%1日。前の日付に戻しました</translation>
    </message>
    <message>
        <source>No date given; the last date is back</source>
        <translation>日付がありません。前の日付に戻しました</translation>
    </message>
    <message>
        <source>Not a date: %1; the last date is back</source>
        <translation>日付ではありません: %1。前の日付に戻しました</translation>
    </message>
    <message>
        <source>The time stops at %1; this transfer needs %2.</source>
        <translation>時間は%1で止まります。この転送には%2かかります。</translation>
    </message>
    <message>
        <source>The size stops at %1; this time at this speed moves %2.</source>
        <translation>サイズは%1で止まります。この時間とこの速度では%2を転送します。</translation>
    </message>
    <message>
        <source>The speed stops at %1; this transfer needs %2.</source>
        <translation>速度は%1で止まります。この転送には%2が必要です。</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>none, below the smallest it takes</source>
        <translation>なし (受け付ける最小値未満)</translation>
    </message>
    <message>
        <source>%1, the largest it takes</source>
        <translation>%1 (受け付ける最大値)</translation>
    </message>
    <message>
        <source>Copy as a limit for</source>
        <translation>速度制限としてコピー</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>コピーしました: %1</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1、サブメニュー</translation>
    </message>
    <message>
        <source>Limit for %1: %2</source>
        <translation>%1 の制限: %2</translation>
    </message>
    <message>
        <source>Limit for %1: none, the speed is below the smallest it takes</source>
        <translation>%1 の制限: なし (速度が受け付ける最小値を下回っています)</translation>
    </message>
    <message>
        <source>Size in SI: %1</source>
        <translation>サイズ (SI 単位): %1</translation>
    </message>
    <message>
        <source>Speed moves: %1</source>
        <translation>転送量: %1</translation>
    </message>
</context>
<context>
    <name>LineRate</name>
    <message>
        <source>Ethernet, IPv4, TCP with timestamps</source>
        <translation>Ethernet、IPv4、TCP (タイムスタンプあり)</translation>
    </message>
    <message>
        <source>Ethernet, IPv4, TCP without timestamps</source>
        <translation>Ethernet、IPv4、TCP (タイムスタンプなし)</translation>
    </message>
    <message>
        <source>Ethernet, IPv6, TCP with timestamps</source>
        <translation>Ethernet、IPv6、TCP (タイムスタンプあり)</translation>
    </message>
    <message>
        <source>Ethernet with a VLAN tag, IPv4, TCP with timestamps</source>
        <translation>VLAN タグ付き Ethernet、IPv4、TCP (タイムスタンプあり)</translation>
    </message>
    <message>
        <source>PPPoE (MTU 1492), IPv4, TCP with timestamps</source>
        <translation>PPPoE (MTU 1492)、IPv4、TCP (タイムスタンプあり)</translation>
    </message>
    <message>
        <source>Jumbo frames (MTU 9000), IPv4, TCP with timestamps</source>
        <translation>ジャンボフレーム (MTU 9000)、IPv4、TCP (タイムスタンプあり)</translation>
    </message>
    <message>
        <source>WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps</source>
        <translation>IPv4 上の WireGuard (内側 MTU 1420)、IPv4、TCP (タイムスタンプあり)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>Ethernet IPv4 TCP without timestamps</source>
        <translation>Ethernet IPv4 TCP (タイムスタンプなし)</translation>
    </message>
    <message>
        <source>Jumbo frames IPv4 TCP</source>
        <translation>ジャンボフレーム IPv4 TCP</translation>
    </message>
    <message>
        <source>without timestamps</source>
        <translation>タイムスタンプなし</translation>
    </message>
    <message>
        <source>line %1 counted in powers of 1000, %2: the data moves at %3</source>
        <translation>回線 %1 (1000 の累乗で数えて)、%2: データは %3 で流れます</translation>
    </message>
    <message>
        <source>the data must move at %1 counted in powers of 1000: a line of %2, %3</source>
        <translation>データは %1 (1000 の累乗で数えて) で流れる必要があります: 必要な回線は %2、%3</translation>
    </message>
    <message>
        <source>The speed is what the data moves at</source>
        <translation>速度はデータの流れる速度です</translation>
    </message>
    <message>
        <source>the speed is no line rate now: a tool’s rate is what the data moves at</source>
        <translation>速度は回線レートではなくなりました: ツールのレートはデータの流れる速度です</translation>
    </message>
    <message>
        <source>The speed is a line rate</source>
        <translation>速度は回線レートです</translation>
    </message>
    <message>
        <source>The MTU must be at least %1 for %2</source>
        <translation>%2 では MTU は %1 以上が必要です</translation>
    </message>
    <message>
        <source>The MTU can be at most %1</source>
        <translation>MTU は最大 %1 です</translation>
    </message>
    <message>
        <source>A tunnel adds at most %1 bytes</source>
        <translation>トンネルが加えるのは最大 %1 バイトです</translation>
    </message>
    <message>
        <source>%1 of %2 bytes on the wire are data: %3 %</source>
        <translation>回線上の %2 バイトのうち %1 バイトがデータです: %3 %</translation>
    </message>
    <message>
        <source>Custom line</source>
        <translation>カスタム回線</translation>
    </message>
    <message>
        <source>&amp;MTU, in bytes:</source>
        <translation>MTU、バイト単位(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;IP version:</source>
        <translation>IP バージョン(&amp;I):</translation>
    </message>
    <message>
        <source>TCP &amp;timestamps (Linux and macOS send them)</source>
        <translation>TCP タイムスタンプ (Linux と macOS は送信します)(&amp;T)</translation>
    </message>
    <message>
        <source>A &amp;VLAN tag</source>
        <translation>VLAN タグ(&amp;V)</translation>
    </message>
    <message>
        <source>WireGuard adds %1 bytes over IPv4, %2 over IPv6</source>
        <translation>WireGuard は IPv4 上で %1 バイト、IPv6 上で %2 バイトを加えます</translation>
    </message>
    <message>
        <source>T&amp;unnel, in bytes:</source>
        <translation>トンネル、バイト単位(&amp;U):</translation>
    </message>
    <message numerus="yes">
        <source>tunnel %n byte(s)</source>
        <translation>
            <numerusform>トンネル %n バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 a day (%2), %3 in 30 days (%4)</source>
        <translation>1 日に %1 (%2)、30 日で %3 (%4)</translation>
    </message>
</context>
</TS>
