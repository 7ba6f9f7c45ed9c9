<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Analysis</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opção de Maior Dezena</translation>
    </message>
    <message>
        <source>MaxNum</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opção de Menor Dezena</translation>
    </message>
    <message>
        <source>MinNum</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opção de Qtd. Ímpares</translation>
    </message>
    <message>
        <source>Odd Count</source>
        <translation>Qtd. Ímpares</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opção de Qtd. Grandes</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Qtd. Grandes</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opção de Qtd. Primos</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Qtd. Primos</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opção de Soma</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opção de Final da Soma</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Final da Soma</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opção de Soma dos Restos[10]</translation>
    </message>
    <message>
        <source>Sum-R[10]</source>
        <translation>Soma-R[10]</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opção de Amplitude Máx.</translation>
    </message>
    <message>
        <source>Max Span</source>
        <translation>Amplitude Máx.</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opção de Qtd. Tipo 0</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opção de Qtd. Tipo 1</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opção de Qtd. Tipo 2</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opção de Qtd. Altas (PMA)</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opção de Qtd. Médias (PMA)</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opção de Qtd. Pequenas (PMA)</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opção de Soma dos Restos[3]</translation>
    </message>
    <message>
        <source>Sum-R[3]</source>
        <translation>Soma-R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opção de Soma dos Restos[4]</translation>
    </message>
    <message>
        <source>Sum-R[4]</source>
        <translation>Soma-R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opção de Soma dos Restos[5]</translation>
    </message>
    <message>
        <source>Sum-R[5]</source>
        <translation>Soma-R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opção de Soma dos Restos[6]</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opção de Média</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opção de Valor AC</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opção de Qtd. Sequenciais</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Sequenciais</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opção de Qtd. Grupos Sequenciais</translation>
    </message>
    <message>
        <source>Same Units Number Count Option</source>
        <translation>Opção de Qtd. Mesmo Final</translation>
    </message>
    <message>
        <source>Same Units</source>
        <translation>Mesmo Final</translation>
    </message>
    <message>
        <source>Same Units Number Group Count Option</source>
        <translation>Opção de Qtd. Grupos Mesmo Final</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opção de Dist. Adjacente Máx.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opção de Dist. Adjacente Mín.</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opção de Qtd. Dist. Adjacentes</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>012 Type</source>
        <translation>Tipo 012</translation>
    </message>
    <message>
        <source>S/M/L</source>
        <translation>P/M/A</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Em %1 sorteio, as contagens são menos uniformes do que o acaso costuma produzir: qui-quadrado %2 com %3 graus de liberdade, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Em %1 sorteios, as contagens são menos uniformes do que o acaso costuma produzir: qui-quadrado %2 com %3 graus de liberdade, %4.</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Em %1 sorteio, as contagens são tão uniformes quanto o acaso as produz: qui-quadrado %2 com %3 graus de liberdade, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Em %1 sorteios, as contagens são tão uniformes quanto o acaso as produz: qui-quadrado %2 com %3 graus de liberdade, %4.</translation>
    </message>
    <message>
        <source>None of the %1 numbers has an adjusted p below %2.</source>
        <translation>Nenhuma das %1 dezenas tem p ajustado abaixo de %2.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers has an adjusted p below %3.</source>
        <translation>%1 das %2 dezenas tem p ajustado abaixo de %3.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers have an adjusted p below %3.</source>
        <translation>%1 das %2 dezenas têm p ajustado abaixo de %3.</translation>
    </message>
    <message>
        <source> Sum </source>
        <translation> Soma </translation>
    </message>
    <message>
        <source> O/E </source>
        <translation> I/P </translation>
    </message>
    <message>
        <source> B/S </source>
        <translation> G/P </translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Primos</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>Menor Dezena</translation>
    </message>
    <message>
        <source>Max Num</source>
        <translation>Maior Dezena</translation>
    </message>
    <message>
        <source> AC </source>
        <translation> AC </translation>
    </message>
    <message>
        <source> Serial Num </source>
        <translation> Sequenciais </translation>
    </message>
    <message>
        <source> Same Units </source>
        <translation> Mesmo Final </translation>
    </message>
    <message>
        <source>Sum O/E</source>
        <translation>Soma I/P</translation>
    </message>
    <message>
        <source>Sum 012</source>
        <translation>Soma 012</translation>
    </message>
    <message>
        <source>Avr O/E</source>
        <translation>Méd. I/P</translation>
    </message>
    <message>
        <source>Avr 012</source>
        <translation>Méd. 012</translation>
    </message>
    <message>
        <source>     Odd      </source>
        <translation>     Ímpar      </translation>
    </message>
    <message>
        <source>     Even     </source>
        <translation>     Par     </translation>
    </message>
    <message>
        <source>Sum of Odd</source>
        <translation>Soma Ímpares</translation>
    </message>
    <message>
        <source>Sum of Even</source>
        <translation>Soma Pares</translation>
    </message>
    <message>
        <source>     Big      </source>
        <translation>     Grande      </translation>
    </message>
    <message>
        <source>    Small     </source>
        <translation>    Pequena     </translation>
    </message>
    <message>
        <source>Sum of B</source>
        <translation>Soma G</translation>
    </message>
    <message>
        <source>Sum of S</source>
        <translation>Soma P</translation>
    </message>
    <message>
        <source>    0 Type   </source>
        <translation>    Tipo 0   </translation>
    </message>
    <message>
        <source>    1 Type   </source>
        <translation>    Tipo 1   </translation>
    </message>
    <message>
        <source>    2 Type   </source>
        <translation>    Tipo 2   </translation>
    </message>
    <message>
        <source>Sum of 0T</source>
        <translation>Soma 0T</translation>
    </message>
    <message>
        <source>Sum of 1T</source>
        <translation>Soma 1T</translation>
    </message>
    <message>
        <source>Sum of 2T</source>
        <translation>Soma 2T</translation>
    </message>
    <message>
        <source>    Large    </source>
        <translation>    Alta    </translation>
    </message>
    <message>
        <source>    Middle   </source>
        <translation>    Média   </translation>
    </message>
    <message>
        <source>    Small    </source>
        <translation>    Pequena    </translation>
    </message>
    <message>
        <source>L/M/S</source>
        <translation>A/M/P</translation>
    </message>
    <message>
        <source>Sum of L</source>
        <translation>Soma A</translation>
    </message>
    <message>
        <source>Sum of M</source>
        <translation>Soma M</translation>
    </message>
    <message>
        <source> Adjacent Span </source>
        <translation> Dist. Adjacente </translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Dist. Adjacente Máx.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Dist. Adjacente Mín.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Amplitude Máx.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Qtd. Dist. Adjacentes</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Soma R[3]</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Soma R[4]</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Soma R[5]</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Soma R[6]</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Soma R[10]</translation>
    </message>
    <message>
        <source>  Same Units  </source>
        <translation>  Mesmo Final  </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Group Count</source>
        <translation>Qtd. Grupos</translation>
    </message>
    <message>
        <source>  Serial Num  </source>
        <translation>  Sequenciais  </translation>
    </message>
    <message>
        <source>Bouns</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>2nd Drum</source>
        <translation>2º Globo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Prob.</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>AverageMiss</source>
        <translation>Atr. Méd.</translation>
    </message>
    <message>
        <source>MaxMiss</source>
        <translation>Atr. Máx.</translation>
    </message>
    <message>
        <source>LastMiss</source>
        <translation>Atr. Ant.</translation>
    </message>
    <message>
        <source>NowMiss</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation>p ajustado</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Dupla</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>%1 - Numbers Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico das Dezenas (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Odd Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico da Qtd. Ímpares (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Big Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico da Qtd. Grandes (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Prime Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico da Qtd. Primos (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - 012 Type Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico do Tipo 012 (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico Pequena/Média/Alta (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Max Span Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico da Amplitude Máx. (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - AC Value Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico Estatístico do Valor AC (%2~%3)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Qtd. Real</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Qtd. Esperada</translation>
    </message>
    <message>
        <source>%1/Page</source>
        <translation>%1/Pág.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Menor Dezena</translation>
    </message>
    <message>
        <source>2nd Min. Number</source>
        <translation>2ª Menor Dezena</translation>
    </message>
    <message>
        <source>Middle Number</source>
        <translation>Dezena do Meio</translation>
    </message>
    <message>
        <source>2nd Max. Number</source>
        <translation>2ª Maior Dezena</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Maior Dezena</translation>
    </message>
    <message>
        <source>3rd Min. Number</source>
        <translation>3ª Menor Dezena</translation>
    </message>
    <message>
        <source>3rd Max. Number</source>
        <translation>3ª Maior Dezena</translation>
    </message>
    <message>
        <source>0 Type Count</source>
        <translation>Qtd. Tipo 0</translation>
    </message>
    <message>
        <source>1 Type Count</source>
        <translation>Qtd. Tipo 1</translation>
    </message>
    <message>
        <source>2 Type Count</source>
        <translation>Qtd. Tipo 2</translation>
    </message>
    <message>
        <source>Large Count</source>
        <translation>Qtd. Altas</translation>
    </message>
    <message>
        <source>Middle Count</source>
        <translation>Qtd. Médias</translation>
    </message>
    <message>
        <source>Small Count</source>
        <translation>Qtd. Pequenas</translation>
    </message>
    <message>
        <source>%1 - Numbers Trendline</source>
        <translation>%1 - Tendência das Dezenas</translation>
    </message>
    <message>
        <source>%1 - Sum Trendline</source>
        <translation>%1 - Tendência da Soma</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>%1 - Average Trendline</source>
        <translation>%1 - Tendência da Média</translation>
    </message>
    <message>
        <source>%1 - Max. Span Trendline</source>
        <translation>%1 - Tendência da Amplitude Máx.</translation>
    </message>
    <message>
        <source>%1 - Serial Number Trendline</source>
        <translation>%1 - Tendência das Sequenciais</translation>
    </message>
    <message>
        <source>Pink: Serial Num Count</source>
        <translation>Rosa: Qtd. Sequenciais</translation>
    </message>
    <message>
        <source>Green: Serial Num Group</source>
        <translation>Verde: Qtd. Grupos</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Qtd. Sequenciais</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Grupos Sequenciais</translation>
    </message>
    <message>
        <source>%1 - Same Units Number Trendlines</source>
        <translation>%1 - Tendências de Mesmo Final</translation>
    </message>
    <message>
        <source>Purple: Same Units Count</source>
        <translation>Roxo: Qtd. Mesmo Final</translation>
    </message>
    <message>
        <source>Orange: Same Units Group</source>
        <translation>Laranja: Qtd. Grupos</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Qtd. Mesmo Final</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Grupos Mesmo Final</translation>
    </message>
    <message>
        <source>%1 - Sum Units Trendline</source>
        <translation>%1 - Tendência do Final da Soma</translation>
    </message>
    <message>
        <source>%1 - AC Value Trendline</source>
        <translation>%1 - Tendência do Valor AC</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valor AC</translation>
    </message>
    <message>
        <source>%1 - Odd Count Trendline</source>
        <translation>%1 - Tendência da Qtd. Ímpares</translation>
    </message>
    <message>
        <source>%1 - Big Count Trendline</source>
        <translation>%1 - Tendência da Qtd. Grandes</translation>
    </message>
    <message>
        <source>%1 - Prime Count Trendline</source>
        <translation>%1 - Tendência da Qtd. Primos</translation>
    </message>
    <message>
        <source>%1 - 012 Type Count Trendline</source>
        <translation>%1 - Tendência da Qtd. por Tipo 012</translation>
    </message>
    <message>
        <source>Red: 0 Type Count</source>
        <translation>Vermelho: Qtd. Tipo 0</translation>
    </message>
    <message>
        <source>Blue: 1 Type Count</source>
        <translation>Azul: Qtd. Tipo 1</translation>
    </message>
    <message>
        <source>Green: 2 Type Count</source>
        <translation>Verde: Qtd. Tipo 2</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Count Trendline</source>
        <translation>%1 - Tendência da Qtd. Pequena/Média/Alta</translation>
    </message>
    <message>
        <source>Red: Large Count</source>
        <translation>Vermelho: Qtd. Altas</translation>
    </message>
    <message>
        <source>Blue: Middle Count</source>
        <translation>Azul: Qtd. Médias</translation>
    </message>
    <message>
        <source>Green: Small Count</source>
        <translation>Verde: Qtd. Pequenas</translation>
    </message>
    <message>
        <source>%1 - Adjacent Span Count Trendline</source>
        <translation>%1 - Tendência da Qtd. Dist. Adjacentes</translation>
    </message>
    <message>
        <source>%1 - Max. Adjacent Span Trendline</source>
        <translation>%1 - Tendência da Dist. Adjacente Máx.</translation>
    </message>
    <message>
        <source>%1 - Min. Adjacent Span Trendline</source>
        <translation>%1 - Tendência da Dist. Adjacente Mín.</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[3] Trendline</source>
        <translation>%1 - Tendência da Soma dos Restos[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3]</source>
        <translation>Soma dos Restos[3]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[4] Trendline</source>
        <translation>%1 - Tendência da Soma dos Restos[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4]</source>
        <translation>Soma dos Restos[4]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[5] Trendline</source>
        <translation>%1 - Tendência da Soma dos Restos[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5]</source>
        <translation>Soma dos Restos[5]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[6] Trendline</source>
        <translation>%1 - Tendência da Soma dos Restos[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6]</source>
        <translation>Soma dos Restos[6]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[10] Trendline</source>
        <translation>%1 - Tendência da Soma dos Restos[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10]</source>
        <translation>Soma dos Restos[10]</translation>
    </message>
    <message>
        <source>Sum of Numbers</source>
        <translation>Soma das Dezenas</translation>
    </message>
    <message>
        <source>Same Units Num</source>
        <translation>Mesmo Final</translation>
    </message>
    <message>
        <source>Small/Middle/Large</source>
        <translation>Pequena/Média/Alta</translation>
    </message>
    <message>
        <source>Max. Adjacent  Span</source>
        <translation>Dist. Adjacente Máx.</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Análise Base</translation>
    </message>
    <message>
        <source>Big/Small</source>
        <translation>Grande/Pequena</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>Ímpar/Par</translation>
    </message>
    <message>
        <source>Adjacent Span</source>
        <translation>Distância Adjacente</translation>
    </message>
    <message>
        <source>Sum of Remainder[N]</source>
        <translation>Soma dos Restos[N]</translation>
    </message>
    <message>
        <source>Num Units</source>
        <translation>Finais</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Duplas</translation>
    </message>
    <message>
        <source>Triples</source>
        <translation>Trios</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Companheiras</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Segundo Globo</translation>
    </message>
    <message>
        <source>Second Drum Pairs</source>
        <translation>Duplas do 2º Globo</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opção de Filtro</translation>
    </message>
    <message>
        <source>Draws Removed</source>
        <translation>Sorteios Removidos</translation>
    </message>
    <message>
        <source>Combinations Removed</source>
        <translation>Combinações Removidas</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Ways</source>
        <translation>Combinações</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 em</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Prêmio</translation>
    </message>
    <message>
        <source>Expected value</source>
        <translation>Valor esperado</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Apostas</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteios</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Apurados</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Balance after each draw</source>
        <translation>Saldo após cada sorteio</translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>All options: kept</source>
        <translation>Todas as opções: mantidos</translation>
    </message>
    <message>
        <source>Kept draws / chance</source>
        <translation>Sorteios mantidos / acaso</translation>
    </message>
</context>
<context>
    <name>BundledHelp</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Não é possível gravar o arquivo %1: %2</translation>
    </message>
</context>
<context>
    <name>CatalogueEntry</name>
    <message>
        <source>The short name %1 is not 1 to %2 letters, digits and underscores starting with a letter.</source>
        <translation>O nome curto %1 não tem de 1 a %2 letras, algarismos e sublinhados começando por uma letra.</translation>
    </message>
    <message>
        <source>The short name %1 starts as the names of the program&apos;s own tables do (kw_, sqlite_).</source>
        <translation>O nome curto %1 começa como os nomes das tabelas do próprio programa (kw_, sqlite_).</translation>
    </message>
    <message>
        <source>The short name %1 is taken: %2 has it.</source>
        <translation>O nome curto %1 já está em uso: %2 o tem.</translation>
    </message>
    <message>
        <source>The game has no name.</source>
        <translation>O jogo não tem nome.</translation>
    </message>
    <message>
        <source>The name %1 is taken: %2 has it.</source>
        <translation>O nome %1 já está em uso: %2 o tem.</translation>
    </message>
    <message>
        <source>No game can have this shape: %1.</source>
        <translation>Nenhum jogo pode ter este formato: %1.</translation>
    </message>
</context>
<context>
    <name>CountWord</name>
    <message>
        <source>no</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uma</translation>
    </message>
    <message>
        <source>two</source>
        <translation>duas</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sete</translation>
    </message>
</context>
<context>
    <name>DrawCheck</name>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3; and %4 more</source>
        <translation>%1: %2 sorteios armazenados estão danificados e ficam de fora: %3; e mais %4</translation>
    </message>
    <message>
        <source>%1: %2 stored draw is damaged and left out: %3</source>
        <translation>%1: %2 sorteio armazenado está danificado e fica de fora: %3</translation>
    </message>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3</source>
        <translation>%1: %2 sorteios armazenados estão danificados e ficam de fora: %3</translation>
    </message>
</context>
<context>
    <name>DrawGap</name>
    <message>
        <source>No draws between %1 and %2: about %3 is missing. Import a file that holds them to fill the gap.</source>
        <translation>Nenhum sorteio entre %1 e %2: falta cerca de %3 sorteio. Importe um arquivo que o contenha para preencher a lacuna.</translation>
    </message>
    <message>
        <source>No draws between %1 and %2: about %3 are missing. Import a file that holds them to fill the gap.</source>
        <translation>Nenhum sorteio entre %1 e %2: faltam cerca de %3 sorteios. Importe um arquivo que os contenha para preencher a lacuna.</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>1 draw</source>
        <translation>1 sorteio</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 sorteios</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Não é possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported.</source>
        <translation>%1: %2; nada foi importado.</translation>
    </message>
    <message>
        <source>Imported %1 into %2; skipped %3 already stored.</source>
        <translation>Sorteios importados para %2: %1; ignorados por já estarem armazenados: %3.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>Sorteios importados para %2: %1.</translation>
    </message>
    <message>
        <source>Import Draws</source>
        <translation>Importar Sorteios</translation>
    </message>
    <message>
        <source>Draw files (*.csv);;All files (*)</source>
        <translation>Arquivos de sorteios (*.csv);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>No program on this computer opens %1. Open it in a web browser or mail program by hand.</source>
        <translation>Nenhum programa deste computador abre %1. Abra-o manualmente em um navegador ou programa de e-mail.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file already exists there. 
Do you really want to replace it?  </source>
        <translation>Já existe um arquivo com esse nome. 
Deseja realmente substituí-lo?  </translation>
    </message>
</context>
<context>
    <name>FilterRows</name>
    <message>
        <source>Odd Count</source>
        <translation>Qtd. Ímpares</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opção de Qtd. Ímpares</translation>
    </message>
    <message>
        <source>How many of the six numbers are odd (0 to 6).</source>
        <translation>Quantas das seis dezenas são ímpares (0 a 6).</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Qtd. Grandes</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opção de Qtd. Grandes</translation>
    </message>
    <message>
        <source>How many of the six numbers are big: in the upper half of the game&apos;s numbers (25 to 49 in a game of 49).</source>
        <translation>Quantas das seis dezenas são grandes: na metade de cima das dezenas do jogo (25 a 49 em um jogo de 49).</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Qtd. Primos</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opção de Qtd. Primos</translation>
    </message>
    <message>
        <source>How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...).</source>
        <translation>Quantas das seis dezenas são primas, contando o 1 como primo (1, 2, 3, 5, 7, 11, 13 ...).</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Maior Dezena</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opção de Maior Dezena</translation>
    </message>
    <message>
        <source>The largest of the six numbers.</source>
        <translation>A maior das seis dezenas.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Menor Dezena</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opção de Menor Dezena</translation>
    </message>
    <message>
        <source>The smallest of the six numbers.</source>
        <translation>A menor das seis dezenas.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opção de Soma</translation>
    </message>
    <message>
        <source>The sum of the six numbers: 120-180 keeps the sums from 120 to 180.</source>
        <translation>A soma das seis dezenas: 120-180 mantém as somas de 120 a 180.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opção de Média</translation>
    </message>
    <message>
        <source>The average of the six numbers, rounded to a whole number.</source>
        <translation>A média das seis dezenas, arredondada para um número inteiro.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Amplitude Máx.</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opção de Amplitude Máx.</translation>
    </message>
    <message>
        <source>The largest of the six numbers less the smallest.</source>
        <translation>A maior das seis dezenas menos a menor.</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Qtd. Sequenciais</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opção de Qtd. Sequenciais</translation>
    </message>
    <message>
        <source>How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5.</source>
        <translation>Quantas das seis dezenas têm entre elas uma vizinha a um de distância: 5 6 7 e 20 21 dão 5.</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Qtd. Mesmo Final</translation>
    </message>
    <message>
        <source>Same Units Count Option</source>
        <translation>Opção de Qtd. Mesmo Final</translation>
    </message>
    <message>
        <source>How many of the six numbers share their last digit with another of them: 3 13 23 give 3.</source>
        <translation>Quantas das seis dezenas têm o mesmo final que outra delas: 3 13 23 dão 3.</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Grupos Sequenciais</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opção de Qtd. Grupos Sequenciais</translation>
    </message>
    <message>
        <source>How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs.</source>
        <translation>Quantas sequências de dezenas consecutivas as seis contêm: 5 6 7 e 20 21 são 2 sequências.</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Grupos Mesmo Final</translation>
    </message>
    <message>
        <source>Same Units Group Count Option</source>
        <translation>Opção de Qtd. Grupos Mesmo Final</translation>
    </message>
    <message>
        <source>How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2.</source>
        <translation>Quantos finais são compartilhados por duas ou mais das seis dezenas: 3 13 e 7 27 dão 2.</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valor AC</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opção de Valor AC</translation>
    </message>
    <message>
        <source>Arithmetic complexity: how many different differences the 15 pairs of the six numbers have, less 5 (0 to 10).</source>
        <translation>Complexidade aritmética: quantas diferenças distintas as 15 duplas das seis dezenas têm, menos 5 (0 a 10).</translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Dist. Adjacente Máx.</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opção de Dist. Adjacente Máx.</translation>
    </message>
    <message>
        <source>The largest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>A maior distância entre duas dezenas vizinhas, com as seis em ordem crescente.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Dist. Adjacente Mín.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opção de Dist. Adjacente Mín.</translation>
    </message>
    <message>
        <source>The smallest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>A menor distância entre duas dezenas vizinhas, com as seis em ordem crescente.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Qtd. Dist. Adjacentes</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opção de Qtd. Dist. Adjacentes</translation>
    </message>
    <message>
        <source>How many different gaps the five pairs of numbers next to each other have (1 to 5).</source>
        <translation>Quantas distâncias diferentes as cinco duplas de dezenas vizinhas têm (1 a 5).</translation>
    </message>
    <message>
        <source>0/012 Count</source>
        <translation>Qtd. 0/012</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opção de Qtd. Tipo 0</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ...</source>
        <translation>Quantas das seis dezenas deixam resto 0 na divisão por 3: 3, 6, 9 ...</translation>
    </message>
    <message>
        <source>1/012 Count</source>
        <translation>Qtd. 1/012</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opção de Qtd. Tipo 1</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ...</source>
        <translation>Quantas das seis dezenas deixam resto 1 na divisão por 3: 1, 4, 7 ...</translation>
    </message>
    <message>
        <source>2/012 Count</source>
        <translation>Qtd. 2/012</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opção de Qtd. Tipo 2</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ...</source>
        <translation>Quantas das seis dezenas deixam resto 2 na divisão por 3: 2, 5, 8 ...</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Soma R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opção de Soma dos Restos[3]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 3.</source>
        <translation>A soma dos restos de cada uma das seis dezenas na divisão por 3.</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Soma R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opção de Soma dos Restos[4]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 4.</source>
        <translation>A soma dos restos de cada uma das seis dezenas na divisão por 4.</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Soma R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opção de Soma dos Restos[5]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 5.</source>
        <translation>A soma dos restos de cada uma das seis dezenas na divisão por 5.</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Soma R[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opção de Soma dos Restos[6]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 6.</source>
        <translation>A soma dos restos de cada uma das seis dezenas na divisão por 6.</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Soma R[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opção de Soma dos Restos[10]</translation>
    </message>
    <message>
        <source>The sum of the last digits of the six numbers.</source>
        <translation>A soma dos finais das seis dezenas.</translation>
    </message>
    <message>
        <source>L/SML Count</source>
        <translation>Qtd. A/PMA</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opção de Qtd. Altas (PMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are large: in the top third of the game&apos;s numbers (34 to 49 in a game of 49).</source>
        <translation>Quantas das seis dezenas são altas: no terço de cima das dezenas do jogo (34 a 49 em um jogo de 49).</translation>
    </message>
    <message>
        <source>M/SML Count</source>
        <translation>Qtd. M/PMA</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opção de Qtd. Médias (PMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are middle: in the middle third of the game&apos;s numbers (17 to 33 in a game of 49).</source>
        <translation>Quantas das seis dezenas são médias: no terço do meio das dezenas do jogo (17 a 33 em um jogo de 49).</translation>
    </message>
    <message>
        <source>S/SML Count</source>
        <translation>Qtd. P/PMA</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opção de Qtd. Pequenas (PMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are small: in the bottom third of the game&apos;s numbers (1 to 16 in a game of 49).</source>
        <translation>Quantas das seis dezenas são pequenas: no terço de baixo das dezenas do jogo (1 a 16 em um jogo de 49).</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Final da Soma</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opção de Final da Soma</translation>
    </message>
    <message>
        <source>The last digit of the sum of the six numbers.</source>
        <translation>O final da soma das seis dezenas.</translation>
    </message>
    <message>
        <source>Adv Numbers</source>
        <translation>Dezenas Avanç.</translation>
    </message>
    <message>
        <source>Advanced Numbers Option</source>
        <translation>Opção de Dezenas Avançadas</translation>
    </message>
    <message>
        <source>Groups of numbers you choose, each with how many of them a combination must hold: 03,11,25|2-3 asks for two or three of 3, 11 and 25.</source>
        <translation>Grupos de dezenas que você escolhe, cada um com quantas delas uma combinação deve conter: 03,11,25|2-3 pede duas ou três de 3, 11 e 25.</translation>
    </message>
    <message>
        <source>Delete Past Num(=6)</source>
        <translation>Excluir Anteriores(=6)</translation>
    </message>
    <message>
        <source>Removes the combinations that are one of the latest draws (as many as Latest says).</source>
        <translation>Remove as combinações que são um dos últimos sorteios (tantos quantos diz Últimos).</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=5)</source>
        <translation>Excluir Anteriores(&gt;=5)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 5 or more numbers with one of the latest draws.</source>
        <translation>Remove as combinações que têm 5 ou mais dezenas em comum com um dos últimos sorteios.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=4)</source>
        <translation>Excluir Anteriores(&gt;=4)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 4 or more numbers with one of the latest draws.</source>
        <translation>Remove as combinações que têm 4 ou mais dezenas em comum com um dos últimos sorteios.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=3)</source>
        <translation>Excluir Anteriores(&gt;=3)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 3 or more numbers with one of the latest draws.</source>
        <translation>Remove as combinações que têm 3 ou mais dezenas em comum com um dos últimos sorteios.</translation>
    </message>
    <message>
        <source>Number Units</source>
        <translation>Finais das Dezenas</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opção de Finais das Dezenas</translation>
    </message>
    <message>
        <source>Last digits: for a set of digits, how many different ones of them the last digits of the six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5.</source>
        <translation>Finais: para um conjunto de algarismos, quantos deles, diferentes, os finais das seis dezenas podem mostrar. 1,3,5|0 mantém as combinações sem dezena terminada em 1, 3 ou 5.</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Segundo Globo</translation>
    </message>
    <message>
        <source>Second Drum Option</source>
        <translation>Opção de Segundo Globo</translation>
    </message>
    <message>
        <source>The second drum&apos;s numbers a ticket may hold: a ticket stays when all its numbers of the second drum are in the list.</source>
        <translation>As dezenas do segundo globo que uma aposta pode conter: uma aposta fica quando todas as suas dezenas do segundo globo estão na lista.</translation>
    </message>
    <message>
        <source>Delete Past Num(=%1)</source>
        <translation>Excluir Anteriores(=%1)</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=%1)</source>
        <translation>Excluir Anteriores(&gt;=%1)</translation>
    </message>
    <message>
        <source>Removes the combinations that share %1 or more numbers with one of the latest draws.</source>
        <translation>Remove as combinações que têm %1 ou mais dezenas em comum com um dos últimos sorteios.</translation>
    </message>
</context>
<context>
    <name>Filtration</name>
    <message>
        <source>The result is empty: make combinations with Select &gt;&gt; first.</source>
        <translation>O resultado está vazio: gere combinações com Selecionar &gt;&gt; primeiro.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the first step. Please select numbers before you filter. </source>
        <translation>Você não concluiu o primeiro passo. Selecione as dezenas antes de filtrar. </translation>
    </message>
</context>
<context>
    <name>GameHistories</name>
    <message>
        <source>No draws yet: import or update</source>
        <translation>Nenhum sorteio ainda: importe ou atualize</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Kestrelwing is already open on this folder (process %1):
%2

Use that window, or close it before you start the program on this folder again.</source>
        <translation>O Kestrelwing já está aberto nesta pasta (processo %1):
%2

Use aquela janela ou feche-a antes de iniciar o programa nesta pasta novamente.</translation>
    </message>
    <message>
        <source>Kestrelwing is already open on this folder:
%1

Use that window, or close it before you start the program on this folder again.</source>
        <translation>O Kestrelwing já está aberto nesta pasta:
%1

Use aquela janela ou feche-a antes de iniciar o programa nesta pasta novamente.</translation>
    </message>
</context>
<context>
    <name>LotterySet</name>
    <message>
        <source>No game is loaded.</source>
        <translation>Nenhum jogo está carregado.</translation>
    </message>
    <message>
        <source>The game %1 is no longer in the game catalogue of %2.</source>
        <translation>O jogo %1 não está mais no catálogo de jogos de %2.</translation>
    </message>
    <message>
        <source>%1 has draws, so it keeps its shape: a game that draws another shape is a new game, to be added beside it.</source>
        <translation>%1 tem sorteios, por isso mantém seu formato: um jogo que sorteia em outro formato é um jogo novo, a ser adicionado ao lado dele.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Options (&amp;O)...</source>
        <translation>Opções (&amp;O)...</translation>
    </message>
    <message>
        <source>My Lottery(&amp;M)</source>
        <translation>Minha Loteria(&amp;M)</translation>
    </message>
    <message>
        <source>Analysis(&amp;A)</source>
        <translation>Análise(&amp;A)</translation>
    </message>
    <message>
        <source>Filtration(&amp;F)</source>
        <translation>Filtragem(&amp;F)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Ferramentas(&amp;R)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ajuda(&amp;U)</translation>
    </message>
    <message>
        <source>Lottery Set (&amp;L)</source>
        <translation>Escolher Loteria (&amp;L)</translation>
    </message>
    <message>
        <source>Edit Winning Number (&amp;N)</source>
        <translation>Editar Resultados (&amp;E)</translation>
    </message>
    <message>
        <source>Import Draws (&amp;I)...</source>
        <translation>Importar Sorteios (&amp;I)...</translation>
    </message>
    <message>
        <source>Import Official Results File (&amp;O)...</source>
        <translation>Importar Arquivo de Resultados Oficiais (&amp;O)...</translation>
    </message>
    <message>
        <source>Save (&amp;S)</source>
        <translation>Salvar (&amp;S)</translation>
    </message>
    <message>
        <source>Print Current View (&amp;N)</source>
        <translation>Imprimir Visão Atual (&amp;V)</translation>
    </message>
    <message>
        <source>Print All (&amp;A)</source>
        <translation>Imprimir Tudo (&amp;T)</translation>
    </message>
    <message>
        <source>Exit (&amp;E)</source>
        <translation>Sair (&amp;R)</translation>
    </message>
    <message>
        <source>Base Analysis (&amp;B)</source>
        <translation>Análise Base (&amp;B)</translation>
    </message>
    <message>
        <source>Advanced Analysis (&amp;A)</source>
        <translation>Análise Avançada (&amp;A)</translation>
    </message>
    <message>
        <source>Statistical Analysis (&amp;S)</source>
        <translation>Análise Estatística (&amp;E)</translation>
    </message>
    <message>
        <source>Trendline Analysis (&amp;T)</source>
        <translation>Análise de Tendência (&amp;T)</translation>
    </message>
    <message>
        <source>Frequency Analysis (&amp;F)</source>
        <translation>Análise de Frequência (&amp;F)</translation>
    </message>
    <message>
        <source>Filtration (&amp;F)</source>
        <translation>Filtragem (&amp;F)</translation>
    </message>
    <message>
        <source>Data Download (&amp;D)</source>
        <translation>Download de Dados (&amp;D)</translation>
    </message>
    <message>
        <source>Update from Official Results (&amp;U)...</source>
        <translation>Atualizar Resultados Oficiais (&amp;A)...</translation>
    </message>
    <message>
        <source>My Tickets</source>
        <translation>Minhas Apostas</translation>
    </message>
    <message>
        <source>Odds...</source>
        <translation>Probabilidades...</translation>
    </message>
    <message>
        <source>Help (&amp;H)</source>
        <translation>Ajuda (&amp;A)</translation>
    </message>
    <message>
        <source>Our Web (&amp;W)</source>
        <translation>Nosso Site (&amp;N)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>Sobre (&amp;S)</translation>
    </message>
    <message>
        <source>Print (&amp;P)</source>
        <translation>Imprimir (&amp;P)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loteria</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Escolher Loteria</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Análise Base</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avançada</translation>
    </message>
    <message>
        <source>Advanced Analysis</source>
        <translation>Análise Avançada</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatística</translation>
    </message>
    <message>
        <source>Statistical Analysis</source>
        <translation>Análise Estatística</translation>
    </message>
    <message>
        <source>Trendline</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>Trendline Analysis</source>
        <translation>Análise de Tendência</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Frequency Analysis</source>
        <translation>Análise de Frequência</translation>
    </message>
    <message>
        <source>Filtration</source>
        <translation>Filtragem</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>One ticket of %1 on one draw.</source>
        <translation>Uma aposta de %1 em um sorteio.</translation>
    </message>
    <message>
        <source>The %1 tickets of %2 played together on one draw of %3: a tier&apos;s probability is the tickets expected in it, and that of Any prize the chance that at least one of them wins.</source>
        <translation>As %1 apostas de %2 jogadas juntas em um sorteio de %3: a probabilidade de uma faixa é o número de apostas esperado nela, e a de Qualquer prêmio é a chance de que pelo menos uma delas ganhe.</translation>
    </message>
    <message>
        <source>No ticket price is set (My Tickets, Price and Prizes), so the return is not known.</source>
        <translation>Nenhum preço de aposta está definido (Minhas Apostas, Preço e Prêmios), então o retorno não é conhecido.</translation>
    </message>
    <message>
        <source>The ticket costs %1 and wins %2 on average.</source>
        <translation>A aposta custa %1 e ganha %2 em média.</translation>
    </message>
    <message>
        <source>The tickets cost %1 and win %2 on average.</source>
        <translation>As apostas custam %1 e ganham %2 em média.</translation>
    </message>
    <message>
        <source>A tier without a prize counts 0.</source>
        <translation>Uma faixa sem prêmio conta 0.</translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation>Qualquer prêmio</translation>
    </message>
    <message>
        <source>Return per unit staked</source>
        <translation>Retorno por unidade apostada</translation>
    </message>
</context>
<context>
    <name>OfficialFormat</name>
    <message>
        <source>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</source>
        <translation>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>UK National Lottery draw history (*.csv)</source>
        <translation>Histórico de sorteios da UK National Lottery (*.csv)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena results (*.json)</source>
        <translation>Resultados da Mega-Sena da CAIXA (*.json)</translation>
    </message>
    <message>
        <source>Tattslotto results (*.csv)</source>
        <translation>Resultados da Tattslotto (*.csv)</translation>
    </message>
    <message>
        <source>lotto.pl results (*.json)</source>
        <translation>Resultados do lotto.pl (*.json)</translation>
    </message>
    <message>
        <source>Lotto Texas winning numbers (*.csv)</source>
        <translation>Dezenas sorteadas da Lotto Texas (*.csv)</translation>
    </message>
    <message>
        <source>dhlottery Lotto 6/45 results (*.json)</source>
        <translation>Resultados da Lotto 6/45 do dhlottery (*.json)</translation>
    </message>
    <message>
        <source>New York State Powerball or Mega Millions winning numbers (*.csv)</source>
        <translation>Dezenas sorteadas da Powerball ou Mega Millions do Estado de Nova York (*.csv)</translation>
    </message>
    <message>
        <source>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</source>
        <translation>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>FDJ EuroMillions results (euromillions_*.csv euromillions_*.zip *.csv *.zip)</source>
        <translation>Resultados do EuroMillions da FDJ (euromillions_*.csv euromillions_*.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena workbook (Mega-Sena.xlsx *.xlsx)</source>
        <translation>Planilha da Mega-Sena da CAIXA (Mega-Sena.xlsx *.xlsx)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena old results page (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</source>
        <translation>Página antiga de resultados da Mega-Sena da CAIXA (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</translation>
    </message>
</context>
<context>
    <name>OfficialImport</name>
    <message>
        <source>Results files, format told by the content (%1)</source>
        <translation>Arquivos de resultados, formato reconhecido pelo conteúdo (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>All files, format told by the content (*)</source>
        <translation>Todos os arquivos, formato reconhecido pelo conteúdo (*)</translation>
    </message>
    <message>
        <source>Import Official Results File</source>
        <translation>Importar Arquivo de Resultados Oficiais</translation>
    </message>
</context>
<context>
    <name>OfficialUpdate</name>
    <message>
        <source>%1; nothing was stored</source>
        <translation>%1; nada foi armazenado</translation>
    </message>
    <message>
        <source>This is a %1 file. Switch to %2 to import it.</source>
        <translation>Este é um arquivo de %1. Mude para %2 para importá-lo.</translation>
    </message>
    <message>
        <source>This is a %1 file, and no game of the catalogue takes its results.</source>
        <translation>Este é um arquivo de %1, e nenhum jogo do catálogo aceita seus resultados.</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>atualizado</translation>
    </message>
    <message>
        <source>added 1 draw</source>
        <translation>1 sorteio adicionado</translation>
    </message>
    <message>
        <source>added %1 draws</source>
        <translation>%1 sorteios adicionados</translation>
    </message>
    <message>
        <source>the file is a web page, not results: save the results file the operator&apos;s page offers, not the page</source>
        <translation>o arquivo é uma página da web, não resultados: salve o arquivo de resultados que a página do operador oferece, não a página</translation>
    </message>
    <message>
        <source>the file is in none of the results formats (%1)</source>
        <translation>o arquivo não está em nenhum dos formatos de resultados (%1)</translation>
    </message>
    <message>
        <source>not asked: the update was stopped</source>
        <translation>não consultado: a atualização foi interrompida</translation>
    </message>
</context>
<context>
    <name>OptionFiles</name>
    <message>
        <source>This filter file is for a game of %1; the current game is %2.</source>
        <translation>Este arquivo de filtro é de um jogo de %1; o jogo atual é %2.</translation>
    </message>
    <message>
        <source>This file names no game on its second line: it is no selection or filter file of this program.</source>
        <translation>Este arquivo não indica nenhum jogo na segunda linha: não é um arquivo de seleção nem de filtro deste programa.</translation>
    </message>
    <message>
        <source>This file was saved for a game of numbers 1..%1, and the current game draws from 1..%2: open a file saved for this game.</source>
        <translation>Este arquivo foi salvo para um jogo de dezenas 1..%1, e o jogo atual sorteia de 1..%2: abra um arquivo salvo para este jogo.</translation>
    </message>
</context>
<context>
    <name>PanelOutput</name>
    <message>
        <source>Save Base Analysis</source>
        <translation>Salvar Análise Base</translation>
    </message>
    <message>
        <source>Save Statistical Analysis</source>
        <translation>Salvar Análise Estatística</translation>
    </message>
    <message>
        <source>Save Trendline Analysis</source>
        <translation>Salvar Análise de Tendência</translation>
    </message>
    <message>
        <source>Save Frequency Analysis</source>
        <translation>Salvar Análise de Frequência</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Salvar Resultado do Filtro</translation>
    </message>
    <message>
        <source>Save Advanced Analysis</source>
        <translation>Salvar Análise Avançada</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Não foi possível imprimir o relatório em %1.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar Impressão</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Serial</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Dezenas</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>The count of selected numbers shouldn&apos;t be less than %1. </source>
        <translation>A quantidade de dezenas selecionadas não deve ser menor que %1. </translation>
    </message>
    <message>
        <source>Please select %1-%2 numbers when using a wheel.</source>
        <translation>Selecione de %1 a %2 dezenas para usar um desdobramento.</translation>
    </message>
    <message>
        <source>The count of selected numbers of the second drum shouldn&apos;t be less than %1.</source>
        <translation>A quantidade de dezenas selecionadas do segundo globo não deve ser menor que %1.</translation>
    </message>
    <message>
        <source>The result holds fewer combinations than the number of random draws asked for.</source>
        <translation>O resultado tem menos combinações do que o número de sorteios aleatórios pedido.</translation>
    </message>
    <message>
        <source>The golden-number condition is not valid.</source>
        <translation>A condição das dezenas de ouro não é válida.</translation>
    </message>
    <message>
        <source>Golden Num has no group of golden numbers yet. Press Set beside it to choose them, or choose All for every combination of the pool.</source>
        <translation>Dezenas de Ouro ainda não tem nenhum grupo de dezenas de ouro. Pressione Definir ao lado para escolhê-las, ou escolha Todas para todas as combinações das dezenas escolhidas.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Dezenas de Ouro</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Sorteios Aleatórios</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Desdobramento</translation>
    </message>
</context>
<context>
    <name>TicketPlaying</name>
    <message>
        <source>Recorded %1 for %2 from %3</source>
        <translation>Apostas registradas: %1, por %2, a partir de %3</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>aposta</translation>
    </message>
    <message>
        <source>tickets</source>
        <translation>apostas</translation>
    </message>
    <message>
        <source>1 draw</source>
        <translation>1 sorteio</translation>
    </message>
    <message>
        <source>%1 draws</source>
        <translation>%1 sorteios</translation>
    </message>
</context>
<context>
    <name>Tickets</name>
    <message>
        <source>%1+B%2</source>
        <translation>%1+B%2</translation>
    </message>
    <message>
        <source>%1+%2B%3</source>
        <translation>%1+%2B%3</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 dezena</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 dezenas</translation>
    </message>
    <message>
        <source>%1 or %2 number</source>
        <translation>%1 ou %2 dezena</translation>
    </message>
    <message>
        <source>%1 or %2 numbers</source>
        <translation>%1 ou %2 dezenas</translation>
    </message>
    <message>
        <source>%1 to %2 numbers</source>
        <translation>%1 a %2 dezenas</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + bônus</translation>
    </message>
    <message>
        <source>%1 + %2 bonus numbers</source>
        <translation>%1 + %2 números bônus</translation>
    </message>
    <message>
        <source>%1, none of the second drum</source>
        <translation>%1, nenhuma do segundo globo</translation>
    </message>
    <message>
        <source>%1 + %2 of the second drum</source>
        <translation>%1 + %2 do segundo globo</translation>
    </message>
    <message>
        <source>%1 holds more than %2 tickets, the most a set may hold; no ticket was recorded.</source>
        <translation>%1 contém mais de %2 apostas, o máximo que um conjunto pode ter; nenhuma aposta foi registrada.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Não é possível abrir %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>%1 holds no ticket.</source>
        <translation>%1 não contém nenhuma aposta.</translation>
    </message>
    <message>
        <source>There is no ticket to record.</source>
        <translation>Não há nenhuma aposta para registrar.</translation>
    </message>
    <message>
        <source>The draw date &quot;%1&quot; is not a date written yyyy-mm-dd.</source>
        <translation>A data do sorteio &quot;%1&quot; não é uma data escrita como aaaa-mm-dd.</translation>
    </message>
    <message>
        <source>Tickets are played for 1 to %1 draws, not %2.</source>
        <translation>As apostas são jogadas por 1 a %1 sorteios, não %2.</translation>
    </message>
    <message>
        <source>A set of tickets holds at most %1 tickets, not %2; no ticket was recorded.</source>
        <translation>Um conjunto de apostas tem no máximo %1 apostas, não %2; nenhuma aposta foi registrada.</translation>
    </message>
    <message>
        <source>result file</source>
        <translation>arquivo de resultado</translation>
    </message>
    <message>
        <source>Filtration result</source>
        <translation>resultado da Filtragem</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>digitadas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Balance of My Tickets</source>
        <translation>Saldo de Minhas Apostas</translation>
    </message>
    <message>
        <source>Balance of My Tickets: %1</source>
        <translation>Saldo de Minhas Apostas: %1</translation>
    </message>
    <message>
        <source>6, 5 + bonus, 5, 4 and 3 numbers</source>
        <translation>6, 5 + bônus, 5, 4 e 3 dezenas</translation>
    </message>
    <message>
        <source>The draw date %1 lies before the first draw of %2, %3; no ticket was recorded.</source>
        <translation>A data do sorteio %1 é anterior ao primeiro sorteio de %2, %3; nenhuma aposta foi registrada.</translation>
    </message>
    <message>
        <source>These tickets would take the sums of the ticket book of %1 past %2, the most it can count; no ticket was recorded.</source>
        <translation>Estas apostas levariam as somas do livro de apostas de %1 além de %2, o máximo que ele pode contar; nenhuma aposta foi registrada.</translation>
    </message>
    <message>
        <source>The sums of the ticket book of %1 would go past %2, the most it can count: delete some of its sets, or lower the prizes.</source>
        <translation>As somas do livro de apostas de %1 passariam de %2, o máximo que ele pode contar: exclua alguns de seus conjuntos ou diminua os prêmios.</translation>
    </message>
    <message>
        <source>The prize tiers of %1 do not fit %2, whose tickets cannot meet them all; nothing was saved.</source>
        <translation>As faixas de prêmio de %1 não servem para %2, cujas apostas não podem alcançar todas elas; nada foi salvo.</translation>
    </message>
    <message>
        <source>These prizes would take the sums of the ticket book of %1 past %2, the most it can count; the prizes were not changed.</source>
        <translation>Estes prêmios levariam as somas do livro de apostas de %1 além de %2, o máximo que ele pode contar; os prêmios não foram alterados.</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>não é possível codificar a imagem</translation>
    </message>
</context>
<context>
    <name>ValueField</name>
    <message>
        <source>%1 takes %2-%3 in this game: %4 is not one of them.</source>
        <translation>%1 vai de %2 a %3 neste jogo: %4 não é um desses valores.</translation>
    </message>
    <message>
        <source>%1 takes %2-%3 in this game: %4 goes beyond them.</source>
        <translation>%1 vai de %2 a %3 neste jogo: %4 passa desses valores.</translation>
    </message>
    <message>
        <source>%1: write %2, not %3.</source>
        <translation>%1: escreva %2, não %3.</translation>
    </message>
    <message>
        <source>%1: the range %2 runs backwards; write %3-%4.</source>
        <translation>%1: o intervalo %2 está invertido; escreva %3-%4.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read. Write values and ranges joined by commas, such as 2,3 or 1,3,5-7.</source>
        <translation>%1: não é possível ler &quot;%2&quot;. Escreva valores e intervalos separados por vírgulas, como 2,3 ou 1,3,5-7.</translation>
    </message>
</context>
<context>
    <name>WheelType</name>
    <message>
        <source>5 In 6</source>
        <translation>5 em 6</translation>
    </message>
    <message>
        <source>4 In 6</source>
        <translation>4 em 6</translation>
    </message>
    <message>
        <source>3 In 6</source>
        <translation>3 em 6</translation>
    </message>
    <message>
        <source>4 In 5</source>
        <translation>4 em 5</translation>
    </message>
    <message>
        <source>3 In 5</source>
        <translation>3 em 5</translation>
    </message>
    <message>
        <source>6 In 7</source>
        <translation>6 em 7</translation>
    </message>
    <message>
        <source>5 In 7</source>
        <translation>5 em 7</translation>
    </message>
    <message>
        <source>4 In 7</source>
        <translation>4 em 7</translation>
    </message>
</context>
<context>
    <name>WinningNumbers</name>
    <message>
        <source>%1 draws numbers of another shape than six of up to 60; its draws are entered in boxes, one for each number.</source>
        <translation>%1 sorteia dezenas em outro formato que não seis de até 60; seus sorteios são digitados em caixas, uma para cada dezena.</translation>
    </message>
</context>
<context>
    <name>kw::app::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versão : %1</translation>
    </message>
    <message>
        <source>Web :</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kw::app::AddTicketsDialog</name>
    <message>
        <source>A result file:</source>
        <translation>Um arquivo de resultado:</translation>
    </message>
    <message>
        <source>Typed numbers:</source>
        <translation>Dezenas digitadas:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add Tickets</source>
        <translation>Adicionar Apostas</translation>
    </message>
    <message>
        <source>The Filtration result on show (%L1 tickets)</source>
        <translation>O resultado exibido na Filtragem (%L1 apostas)</translation>
    </message>
    <message>
        <source>The Filtration result on show (none)</source>
        <translation>O resultado exibido na Filtragem (nenhum)</translation>
    </message>
    <message>
        <source>The tickets played:</source>
        <translation>As apostas jogadas:</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Abrir Apostas</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Arquivos de resultado (*.txt);;Arquivos de combinações (*)</translation>
    </message>
    <message>
        <source>Choose the result file that holds the tickets.</source>
        <translation>Escolha o arquivo de resultado que contém as apostas.</translation>
    </message>
    <message>
        <source>Type the numbers of a ticket and press Add.</source>
        <translation>Digite as dezenas de uma aposta e pressione Adicionar.</translation>
    </message>
</context>
<context>
    <name>kw::app::AdvancedPanel</name>
    <message>
        <source> Options </source>
        <translation> Opções </translation>
    </message>
</context>
<context>
    <name>kw::app::BasePanel</name>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
</context>
<context>
    <name>kw::app::CheckRangeDialog</name>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Check the result against the draws</source>
        <translation>Conferir o resultado com os sorteios</translation>
    </message>
</context>
<context>
    <name>kw::app::CoverageOptionsDialog</name>
    <message>
        <source>Write the draws that no ticket matches in</source>
        <translation>Gravar os sorteios que nenhuma aposta acerta em</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws</source>
        <translation>Cobertura dos Sorteios Escolhidos</translation>
    </message>
    <message>
        <source>numbers to a file</source>
        <translation>dezenas em um arquivo</translation>
    </message>
    <message>
        <source>Measure the tickets on show on the draws inside the pool:</source>
        <translation>Medir as apostas exibidas nos sorteios dentro das dezenas escolhidas:</translation>
    </message>
</context>
<context>
    <name>kw::app::DateField</name>
    <message>
        <source>Pick the date from a calendar</source>
        <translation>Escolha a data em um calendário</translation>
    </message>
</context>
<context>
    <name>kw::app::DownloadDialog</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Data download</source>
        <translation>Download de dados</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Download de Dados</translation>
    </message>
    <message>
        <source>Host1</source>
        <translation>Servidor1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Baixando ...</translation>
    </message>
    <message>
        <source>Updating the database. Please wait.</source>
        <translation>Atualizando o banco de dados. Aguarde.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to the host. Please try later.</source>
        <translation>Não foi possível conectar ao servidor. Tente mais tarde.</translation>
    </message>
    <message>
        <source>No draw was added.</source>
        <translation>Nenhum sorteio foi adicionado.</translation>
    </message>
    <message>
        <source>The draw before it was added.</source>
        <translation>O sorteio anterior a ele foi adicionado.</translation>
    </message>
    <message>
        <source>The %L1 draws before it were added.</source>
        <translation>Os %L1 sorteios anteriores a ele foram adicionados.</translation>
    </message>
    <message>
        <source>The download stopped at %1. %2</source>
        <translation>O download parou em %1. %2</translation>
    </message>
    <message>
        <source>No new draws: the database is up to date.</source>
        <translation>Nenhum sorteio novo: o banco de dados está atualizado.</translation>
    </message>
    <message>
        <source>Added 1 draw: the database is up to date.</source>
        <translation>1 sorteio adicionado: o banco de dados está atualizado.</translation>
    </message>
    <message>
        <source>Added %L1 draws: the database is up to date.</source>
        <translation>%L1 sorteios adicionados: o banco de dados está atualizado.</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawMaintenance</name>
    <message>
        <source>Imported %1</source>
        <translation>Sorteios importados: %1</translation>
    </message>
    <message>
        <source>No new draws</source>
        <translation>Nenhum sorteio novo</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Sorteios adicionados: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawsToPlayFields</name>
    <message>
        <source>The tickets play the first draw dated on or after this date</source>
        <translation>As apostas jogam o primeiro sorteio nesta data ou depois dela</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets are played for</source>
        <translation>Por quantos sorteios seguidos as apostas são jogadas</translation>
    </message>
    <message>
        <source>First draw on or after:</source>
        <translation>Primeiro sorteio em ou após:</translation>
    </message>
    <message>
        <source>Number of draws:</source>
        <translation>Número de sorteios:</translation>
    </message>
    <message>
        <source>Please enter the date of the first draw as yyyy-mm-dd.</source>
        <translation>Digite a data do primeiro sorteio como aaaa-mm-dd.</translation>
    </message>
</context>
<context>
    <name>kw::app::FilterColumn</name>
    <message>
        <source>Wrong: a combination that fails this option stays, counted one wrong; with Wrongs allowed &lt;= ticked, a combination with more wrongs than it allows goes.</source>
        <translation>Erro: uma combinação que falha nesta opção fica, contando um erro; com Erros permitidos &lt;= marcado, uma combinação com mais erros do que o permitido sai.</translation>
    </message>
    <message>
        <source>Filter%1</source>
        <translation>Filtro%1</translation>
    </message>
    <message>
        <source>Wrongs allowed &lt;=</source>
        <translation>Erros permitidos &lt;=</translation>
    </message>
    <message>
        <source>Removes the combinations that fail more of the options with Wrong ticked than this many.</source>
        <translation>Remove as combinações que falham em mais opções com Erro marcado do que este número.</translation>
    </message>
    <message>
        <source>Filter &gt;&gt;</source>
        <translation>Filtrar &gt;&gt;</translation>
    </message>
    <message>
        <source>2) Filter</source>
        <translation>2) Filtro</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opção de Filtro</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Latest:</source>
        <translation>Últimos:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Reset Filter Option (&amp;R)</source>
        <translation>Limpar Opções de Filtro (&amp;L)</translation>
    </message>
    <message>
        <source>Save Filter Option (&amp;S)</source>
        <translation>Salvar Opções de Filtro (&amp;S)</translation>
    </message>
    <message>
        <source>Open Filter Option (&amp;O)</source>
        <translation>Abrir Opções de Filtro (&amp;A)</translation>
    </message>
    <message>
        <source>Backtest Filter Option (&amp;B)</source>
        <translation>Testar Opções de Filtro (&amp;T)</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Salvar Filtro</translation>
    </message>
    <message>
        <source>*.sfl</source>
        <translation>*.sfl</translation>
    </message>
    <message>
        <source>Open Filter</source>
        <translation>Abrir Filtro</translation>
    </message>
</context>
<context>
    <name>kw::app::FiltrationPanel</name>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 aposta</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 apostas</translation>
    </message>
    <message>
        <source>%L1 combination</source>
        <translation>%L1 combinação</translation>
    </message>
    <message>
        <source>%L1 combinations</source>
        <translation>%L1 combinações</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 sorteio</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 sorteios</translation>
    </message>
    <message>
        <source>Selecting numbers...</source>
        <translation>Selecionando dezenas...</translation>
    </message>
    <message>
        <source>Filtering...</source>
        <translation>Filtrando...</translation>
    </message>
    <message>
        <source>The filters keep none of the %1.
Empty the result?</source>
        <translation>Os filtros não mantêm nenhuma das %1.
Esvaziar o resultado?</translation>
    </message>
    <message>
        <source>The result stays: the filters keep none of its combinations</source>
        <translation>O resultado continua: os filtros não mantêm nenhuma de suas combinações</translation>
    </message>
    <message>
        <source>Kept %L1 of %2</source>
        <translation>Mantidas %L1 de %2</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Salvar Resultado do Filtro</translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation>*.txt</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>This operation will replace the result in the grid.
Do you really want to continue?</source>
        <translation>Esta operação vai substituir o resultado da grade.
Deseja realmente continuar?</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Abrir Resultado</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Arquivos de resultado (*.txt);;Arquivos de combinações (*)</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Abrindo...</translation>
    </message>
    <message>
        <source>The game has no draws to check the tickets against.</source>
        <translation>O jogo não tem sorteios para conferir as apostas.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Conferindo...</translation>
    </message>
    <message>
        <source>Check of %1</source>
        <translation>Conferência de %1</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Medindo...</translation>
    </message>
    <message>
        <source>Coverage of a pool of %1 numbers by %2</source>
        <translation>Cobertura de %1 dezenas escolhidas por %2</translation>
    </message>
    <message>
        <source>Save Uncovered Draws</source>
        <translation>Salvar Sorteios Não Cobertos</translation>
    </message>
    <message>
        <source>Coverage of %1 by %2</source>
        <translation>Cobertura de %1 por %2</translation>
    </message>
    <message>
        <source>Wrote %1 that no ticket matches in %2 numbers to %3</source>
        <translation>Gravados em %3: %1 que nenhuma aposta acerta em %2 dezenas</translation>
    </message>
    <message>
        <source>Reading the tickets...</source>
        <translation>Lendo as apostas...</translation>
    </message>
    <message>
        <source>the Filtration result</source>
        <translation>o resultado da Filtragem</translation>
    </message>
    <message>
        <source>The game has no draws to test the filter options on.</source>
        <translation>O jogo não tem sorteios para testar as opções de filtro.</translation>
    </message>
    <message>
        <source>Backtesting...</source>
        <translation>Testando...</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last draw</source>
        <translation>Teste das opções de filtro no último sorteio</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last %1 draws</source>
        <translation>Teste das opções de filtro nos últimos %1 sorteios</translation>
    </message>
</context>
<context>
    <name>kw::app::FrequencyPanel</name>
    <message>
        <source>Order Default(&amp;D)</source>
        <translation>Ordem Padrão(&amp;P)</translation>
    </message>
    <message>
        <source>Order by Amount(&amp;A)</source>
        <translation>Ordenar por Vezes(&amp;V)</translation>
    </message>
    <message>
        <source>Order by Probability(&amp;P)</source>
        <translation>Ordenar por Probabilidade(&amp;R)</translation>
    </message>
    <message>
        <source>Order by Difference(&amp;O)</source>
        <translation>Ordenar por Diferença(&amp;D)</translation>
    </message>
    <message>
        <source>Order by Now Miss(&amp;N)</source>
        <translation>Ordenar por Atraso(&amp;A)</translation>
    </message>
    <message>
        <source>Only the numbers whose adjusted p is below %1</source>
        <translation>Só as dezenas com p ajustado abaixo de %1</translation>
    </message>
    <message>
        <source>Shade by p</source>
        <translation>Colorir por p</translation>
    </message>
    <message>
        <source>Note: Order by right button</source>
        <translation>Nota: ordene com o botão direito</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Duplas</translation>
    </message>
    <message>
        <source>Lists only the numbers drawn more or less often than chance alone explains</source>
        <translation>Lista apenas as dezenas sorteadas com mais ou menos frequência do que o acaso sozinho explica</translation>
    </message>
    <message>
        <source>The number whose companions are listed</source>
        <translation>A dezena cujas companheiras são listadas</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Deeper colours for pairs further from chance (by their p) rather than for larger differences</source>
        <translation>Cores mais fortes para as duplas mais distantes do acaso (pelo seu p), e não para as maiores diferenças</translation>
    </message>
</context>
<context>
    <name>kw::app::GameDialog</name>
    <message>
        <source>of 1 to</source>
        <translation>de 1 a</translation>
    </message>
    <message>
        <source>Short name:</source>
        <translation>Nome curto:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Dezenas principais:</translation>
    </message>
    <message>
        <source>Bonus numbers:</source>
        <translation>Números bônus:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Segundo globo:</translation>
    </message>
    <message>
        <source>Bonus numbers come from the drum of the main numbers; a second drum has numbers of its own (Powerball: 5 of 1 to 69, a second drum of 1 of 1 to 26).</source>
        <translation>Os números bônus saem do globo das dezenas principais; um segundo globo tem dezenas próprias (Powerball: 5 de 1 a 69, um segundo globo de 1 de 1 a 26).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Adicionar Jogo</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Editar Jogo</translation>
    </message>
</context>
<context>
    <name>kw::app::GoldenNumberDialog</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Golden Number Option</source>
        <translation>Opção de Dezenas de Ouro</translation>
    </message>
    <message>
        <source>[Number Select]</source>
        <translation>[Escolha das Dezenas]</translation>
    </message>
    <message>
        <source>[Condition]</source>
        <translation>[Condição]</translation>
    </message>
    <message>
        <source>&lt;= Correct Count &lt;=</source>
        <translation>&lt;= Qtd. de Acertos &lt;=</translation>
    </message>
    <message>
        <source>Please select at least one number.</source>
        <translation>Selecione pelo menos uma dezena.</translation>
    </message>
</context>
<context>
    <name>kw::app::HelpWindow</name>
    <message>
        <source>Kestrelwing Help</source>
        <translation>Ajuda do Kestrelwing</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;Its pages belong in the folder &lt;b&gt;%1&lt;/b&gt;, which has no &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;O manual não foi encontrado&lt;/h2&gt;&lt;p&gt;Suas páginas ficam na pasta &lt;b&gt;%1&lt;/b&gt;, que não tem &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sumário</translation>
    </message>
</context>
<context>
    <name>kw::app::JobRunner</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>A operação foi cancelada.</translation>
    </message>
</context>
<context>
    <name>kw::app::LotterySetDialog</name>
    <message>
        <source>%1 numbers of 1 to %2</source>
        <translation>%1 dezenas de 1 a %2</translation>
    </message>
    <message>
        <source>, 1 bonus number from the same drum</source>
        <translation>, 1 número bônus do mesmo globo</translation>
    </message>
    <message>
        <source>, %1 bonus numbers from the same drum</source>
        <translation>, %1 números bônus do mesmo globo</translation>
    </message>
    <message>
        <source>, %1 of a second drum of 1 to %2</source>
        <translation>, %1 de um segundo globo de 1 a %2</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Escolher Loteria</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Lottery Name</source>
        <translation>Nome da Loteria</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Bolas</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteios</translation>
    </message>
    <message>
        <source>Newest Draw</source>
        <translation>Último Sorteio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Game...</source>
        <translation>Adicionar Jogo...</translation>
    </message>
    <message>
        <source>Edit Game...</source>
        <translation>Editar Jogo...</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Lottery:</source>
        <translation>Loteria:</translation>
    </message>
    <message>
        <source>no draws yet: import or update</source>
        <translation>nenhum sorteio ainda: importe ou atualize</translation>
    </message>
</context>
<context>
    <name>kw::app::MainWindow</name>
    <message>
        <source>1 damaged draw left out</source>
        <translation>1 sorteio danificado deixado de fora</translation>
    </message>
    <message>
        <source>%L1 damaged draws left out</source>
        <translation>%L1 sorteios danificados deixados de fora</translation>
    </message>
    <message>
        <source>My Lottery &gt; Import Draws or Tools &gt; Update from Official Results</source>
        <translation>Minha Loteria &gt; Importar Sorteios ou Ferramentas &gt; Atualizar Resultados Oficiais</translation>
    </message>
    <message>
        <source>Newest draw %1, %L2 days ago - Tools &gt; Update from Official Results</source>
        <translation>Último sorteio %1, há %L2 dias - Ferramentas &gt; Atualizar Resultados Oficiais</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberBoxes</name>
    <message>
        <source>Numbers:</source>
        <translation>Dezenas:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bônus:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Segundo globo:</translation>
    </message>
    <message>
        <source>Bonus number %1 of the draw, 01 to %2</source>
        <translation>Número bônus %1 do sorteio, 01 a %2</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberEntryDialog</name>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46</source>
        <translation>Digite as dezenas neste formato: 01,06,12,20,31,46</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus number as 07</source>
        <translation>Digite as dezenas neste formato: 01,06,12,20,31,46, e o número bônus como 07</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus numbers as 07 and 12</source>
        <translation>Digite as dezenas neste formato: 01,06,12,20,31,46, e os números bônus como 07 e 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Drawings:</source>
        <translation>Dezenas:</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Novo Sorteio</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Editar Resultado</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberUnitsDialog</name>
    <message>
        <source>Wrong</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opção de Finais das Dezenas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Count of Number Units Option:</source>
        <translation>Opção de Qtd. de Finais:</translation>
    </message>
    <message>
        <source>Digits [select from 0 to 9]:</source>
        <translation>Algarismos [escolha de 0 a 9]:</translation>
    </message>
    <message>
        <source>Count of different digits:</source>
        <translation>Qtd. de algarismos diferentes:</translation>
    </message>
    <message>
        <source>Please enter the digits.</source>
        <translation>Digite os algarismos.</translation>
    </message>
    <message>
        <source>There can be at most 10 options.</source>
        <translation>Pode haver no máximo 10 opções.</translation>
    </message>
    <message>
        <source>Please tick how many of the digits may appear in the draw.</source>
        <translation>Marque quantos dos algarismos podem aparecer no sorteio.</translation>
    </message>
</context>
<context>
    <name>kw::app::OddsDialog</name>
    <message>
        <source>Odds: %1</source>
        <translation>Probabilidades: %1</translation>
    </message>
    <message>
        <source>Tickets from a File...</source>
        <translation>Apostas de um Arquivo...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>The odds of the tickets of a result file played together on one draw</source>
        <translation>As probabilidades das apostas de um arquivo de resultado jogadas juntas em um sorteio</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Abrir Apostas</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Arquivos de resultado (*.txt);;Arquivos de combinações (*)</translation>
    </message>
</context>
<context>
    <name>kw::app::OfficialUpdateDialog</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>All games with a source</source>
        <translation>Todos os jogos com fonte</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>De um arquivo...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Update from Official Results</source>
        <translation>Atualizar Resultados Oficiais</translation>
    </message>
    <message>
        <source>Import a results file saved from the operator&apos;s site into %1</source>
        <translation>Importar para %1 um arquivo de resultados salvo do site do operador</translation>
    </message>
    <message>
        <source>Ends the update, storing the draws read so far</source>
        <translation>Encerra a atualização, armazenando os sorteios lidos até agora</translation>
    </message>
    <message>
        <source>The draws the lottery operators have published and the database lacks are added.</source>
        <translation>Os sorteios que os operadores das loterias publicaram e que faltam no banco de dados são adicionados.</translation>
    </message>
    <message>
        <source>The current game: %1</source>
        <translation>O jogo atual: %1</translation>
    </message>
    <message>
        <source>The current game: %1 (no source)</source>
        <translation>O jogo atual: %1 (sem fonte)</translation>
    </message>
    <message>
        <source>Fetch the results of:</source>
        <translation>Buscar os resultados de:</translation>
    </message>
    <message>
        <source>No game has a source of official results.</source>
        <translation>Nenhum jogo tem fonte de resultados oficiais.</translation>
    </message>
    <message>
        <source>Save the results file from the operator&apos;s site with a browser</source>
        <translation>Salve o arquivo de resultados do site do operador com um navegador</translation>
    </message>
    <message>
        <source>Open %1 in a browser and save the file</source>
        <translation>Abra %1 em um navegador e salve o arquivo</translation>
    </message>
    <message>
        <source>%1, then choose From a file... to import it into %2.</source>
        <translation>%1, depois escolha De um arquivo... para importá-lo em %2.</translation>
    </message>
    <message>
        <source>%1, switch to %2 and choose From a file... to import it.</source>
        <translation>%1, mude para %2 e escolha De um arquivo... para importá-lo.</translation>
    </message>
    <message>
        <source>%1: added %2 from a file</source>
        <translation>%1: sorteios adicionados de um arquivo: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>O idioma do sistema</translation>
    </message>
    <message>
        <source>A new language shows from the next start of the program.</source>
        <translation>O novo idioma aparece no próximo início do programa.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>kw::app::PairHeatMap</name>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4, p = %5</source>
        <translation>%1: sorteada %2 vezes, %3 esperadas, diferença %4, p = %5</translation>
    </message>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4</source>
        <translation>%1: sorteada %2 vezes, %3 esperadas, diferença %4</translation>
    </message>
</context>
<context>
    <name>kw::app::PlayTicketsDialog</name>
    <message>
        <source>Play These Tickets</source>
        <translation>Jogar Estas Apostas</translation>
    </message>
    <message>
        <source>The %L1 tickets of the result go into My Tickets, played for:</source>
        <translation>As %L1 apostas do resultado vão para Minhas Apostas, jogadas por:</translation>
    </message>
</context>
<context>
    <name>kw::app::PrizesEditor</name>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Save Prizes</source>
        <translation>Salvar Prêmios</translation>
    </message>
    <message>
        <source>The prize tiers the tickets are scored at, as the operator of the game named pays them</source>
        <translation>As faixas de prêmio pelas quais as apostas são avaliadas, como o operador do jogo indicado as paga</translation>
    </message>
    <message>
        <source>Prize tiers:</source>
        <translation>Faixas de prêmio:</translation>
    </message>
    <message>
        <source>Ticket price:</source>
        <translation>Preço da aposta:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 %2 is not an amount with at most two decimals.</source>
        <translation>%1 %2 não é um valor com no máximo duas casas decimais.</translation>
    </message>
    <message>
        <source>The ticket price</source>
        <translation>O preço da aposta</translation>
    </message>
    <message>
        <source>The prize of %1</source>
        <translation>O prêmio de %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ProgressWindow</name>
    <message>
        <source>Selecting...</source>
        <translation>Selecionando...</translation>
    </message>
</context>
<context>
    <name>kw::app::RangeSelector</name>
    <message>
        <source> Range Option </source>
        <translation> Período </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
</context>
<context>
    <name>kw::app::ResultColumn</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>How many numbers the tickets share with the draws</source>
        <translation>Quantas dezenas as apostas têm em comum com os sorteios</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Open Filter Result (&amp;O)</source>
        <translation>Abrir Resultado do Filtro (&amp;A)</translation>
    </message>
    <message>
        <source>Wheel Coverage (&amp;W)</source>
        <translation>Cobertura do Desdobramento (&amp;C)</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws (&amp;D)...</source>
        <translation>Cobertura dos Sorteios Escolhidos (&amp;S)...</translation>
    </message>
    <message>
        <source>Play These Tickets...</source>
        <translation>Jogar Estas Apostas...</translation>
    </message>
    <message>
        <source>Odds of These Tickets...</source>
        <translation>Probabilidades Destas Apostas...</translation>
    </message>
    <message>
        <source>What the tickets of the result can win together on one draw</source>
        <translation>O que as apostas do resultado podem ganhar juntas em um sorteio</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>3) Result</source>
        <translation>3) Resultado</translation>
    </message>
</context>
<context>
    <name>kw::app::SelectColumn</name>
    <message>
        <source>Select Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Select &gt;&gt;</source>
        <translation>Selecionar &gt;&gt;</translation>
    </message>
    <message>
        <source>1) Select</source>
        <translation>1) Seleção</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>[ Number Select ]</source>
        <translation>[ Escolha das Dezenas ]</translation>
    </message>
    <message>
        <source>Selected Count: %1</source>
        <translation>Selecionadas: %1</translation>
    </message>
    <message>
        <source>Main Numbers</source>
        <translation>Dezenas Principais</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Segundo Globo</translation>
    </message>
    <message>
        <source>Every pick</source>
        <translation>Todas as escolhas</translation>
    </message>
    <message>
        <source>Picks in turn</source>
        <translation>Em rodízio</translation>
    </message>
    <message>
        <source>A random pick</source>
        <translation>Uma aleatória</translation>
    </message>
    <message>
        <source>How the second drum&apos;s numbers go onto the tickets: every pick of the second pool with each combination, the picks in turn, or a random pick for each combination</source>
        <translation>Como as dezenas do segundo globo entram nas apostas: todas as escolhas do segundo globo com cada combinação, as escolhas em rodízio ou uma escolha aleatória para cada combinação</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Reset Select Option (&amp;R)</source>
        <translation>Limpar Seleção (&amp;L)</translation>
    </message>
    <message>
        <source>Save Select Option (&amp;S)</source>
        <translation>Salvar Seleção (&amp;S)</translation>
    </message>
    <message>
        <source>Open Select Option (&amp;O)</source>
        <translation>Abrir Seleção (&amp;A)</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Dezenas de Ouro</translation>
    </message>
    <message>
        <source>No group yet</source>
        <translation>Nenhum grupo ainda</translation>
    </message>
    <message>
        <source>The groups of golden numbers that Select &gt;&gt; keeps combinations of; Set, or a click here, chooses them</source>
        <translation>Os grupos de dezenas de ouro cujas combinações Selecionar &gt;&gt; mantém; Definir, ou um clique aqui, os escolhe</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Num Count:</source>
        <translation>Qtd. Dezenas:</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Sorteios Aleatórios</translation>
    </message>
    <message>
        <source>In Results</source>
        <translation>No Resultado</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Desdobramento</translation>
    </message>
    <message>
        <source>Design Wheel...</source>
        <translation>Criar Desdobramento...</translation>
    </message>
    <message>
        <source>A wheel of its own for the pool: with key numbers, only for the draws the filters keep, or repairing the tickets on show</source>
        <translation>Um desdobramento próprio para as dezenas escolhidas: com dezenas fixas, só para os sorteios que os filtros mantêm, ou reparando as apostas exibidas</translation>
    </message>
    <message>
        <source>With a wheel, we suggest</source>
        <translation>Com um desdobramento, sugerimos</translation>
    </message>
    <message>
        <source>using no other filters.</source>
        <translation>não usar outros filtros.</translation>
    </message>
    <message>
        <source>Select1</source>
        <translation>Seleção1</translation>
    </message>
    <message>
        <source>Select2</source>
        <translation>Seleção2</translation>
    </message>
    <message>
        <source>Golden Num Option</source>
        <translation>Opção de Dezenas de Ouro</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Salvar Seleção</translation>
    </message>
    <message>
        <source>*.sfs</source>
        <translation>*.sfs</translation>
    </message>
    <message>
        <source>Open Selection</source>
        <translation>Abrir Seleção</translation>
    </message>
</context>
<context>
    <name>kw::app::SplashWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::StatisticsPanel</name>
    <message>
        <source> Legend </source>
        <translation> Legenda </translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Qtd. Real</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Qtd. Esperada</translation>
    </message>
</context>
<context>
    <name>kw::app::TicketsWindow</name>
    <message>
        <source>Add Tickets...</source>
        <translation>Adicionar Apostas...</translation>
    </message>
    <message>
        <source>Delete Tickets...</source>
        <translation>Excluir Apostas...</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Salvar Relatório...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>My Tickets: %1</source>
        <translation>Minhas Apostas: %1</translation>
    </message>
    <message>
        <source>Tickets Played</source>
        <translation>Apostas Jogadas</translation>
    </message>
    <message>
        <source>Price and Prizes</source>
        <translation>Preço e Prêmios</translation>
    </message>
    <message>
        <source>Writes the book as CSV, a row per draw played, then the totals</source>
        <translation>Grava o livro como CSV, uma linha por sorteio jogado, depois os totais</translation>
    </message>
    <message>
        <source>Deletes the tickets chosen under Tickets Played</source>
        <translation>Exclui as apostas escolhidas em Apostas Jogadas</translation>
    </message>
    <message>
        <source>Spent %1, won %2, balance %3.</source>
        <translation>Gasto: %1, ganho: %2, saldo: %3.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 more that they won was luck.</source>
        <translation> Esperava-se que as mesmas apostas ganhassem %1 no total (%2 por sorteio): os %3 a mais que ganharam foram obra do acaso.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 less that they won was luck.</source>
        <translation> Esperava-se que as mesmas apostas ganhassem %1 no total (%2 por sorteio): os %3 a menos que ganharam foram obra do acaso.</translation>
    </message>
    <message>
        <source> No prize is set for matching %1, so the tickets won at least that much.</source>
        <translation> Nenhum prêmio está definido para acertar %1, então as apostas ganharam pelo menos isso.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source> %L1 plays wait for draws not stored yet.</source>
        <translation> %L1 jogadas aguardam sorteios ainda não armazenados.</translation>
    </message>
    <message>
        <source>Choose the tickets to delete under Tickets Played.</source>
        <translation>Escolha as apostas a excluir em Apostas Jogadas.</translation>
    </message>
    <message>
        <source>Delete the %L1 tickets played from %2 for %3 draws?</source>
        <translation>Excluir as %L1 apostas jogadas a partir de %2 por %3 sorteios?</translation>
    </message>
    <message>
        <source>Save Ticket Report</source>
        <translation>Salvar Relatório de Apostas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source> Saved %1.</source>
        <translation> Salvo: %1.</translation>
    </message>
</context>
<context>
    <name>kw::app::TrendlinePanel</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar zoom</translation>
    </message>
    <message>
        <source> Legend </source>
        <translation> Legenda </translation>
    </message>
</context>
<context>
    <name>kw::app::UniverseChoice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Only draws my filters keep</source>
        <translation>Só os sorteios que meus filtros mantêm</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Up to three numbers of the pool that every draw, and every ticket, holds</source>
        <translation>Até três das dezenas escolhidas que todo sorteio, e toda aposta, contém</translation>
    </message>
    <message>
        <source>Only the draws inside the pool that Filter &gt;&gt; with the settings of the filter column keeps</source>
        <translation>Só os sorteios dentro das dezenas escolhidas que Filtrar &gt;&gt; manteria com as opções da coluna de filtro</translation>
    </message>
    <message>
        <source>Key numbers:</source>
        <translation>Dezenas fixas:</translation>
    </message>
    <message>
        <source>Please enter up to three different key numbers of the pool, separated by commas.</source>
        <translation>Digite até três dezenas fixas diferentes, entre as escolhidas, separadas por vírgulas.</translation>
    </message>
    <message>
        <source>the draws inside the pool that the filters keep</source>
        <translation>os sorteios dentro das dezenas escolhidas que os filtros mantêm</translation>
    </message>
    <message>
        <source>every draw inside the pool</source>
        <translation>todo sorteio dentro das dezenas escolhidas</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1 that the filters keep</source>
        <translation>os sorteios dentro das dezenas escolhidas com %1 que os filtros mantêm</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1</source>
        <translation>os sorteios dentro das dezenas escolhidas com %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ValueListDialog</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>kw::app::ViewTableDialog</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>kw::app::WheelDesignDialog</name>
    <message>
        <source>Finding the draws to cover ...</source>
        <translation>Buscando os sorteios a cobrir ...</translation>
    </message>
    <message>
        <source>Making a first wheel ...</source>
        <translation>Montando um primeiro desdobramento ...</translation>
    </message>
    <message>
        <source>Searching for a smaller wheel ...</source>
        <translation>Procurando um desdobramento menor ...</translation>
    </message>
    <message>
        <source>Checking the wheel ...</source>
        <translation>Conferindo o desdobramento ...</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 sorteio</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 sorteios</translation>
    </message>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 aposta</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 apostas</translation>
    </message>
    <message>
        <source>Keep the tickets on show and repair</source>
        <translation>Manter as apostas exibidas e reparar</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Design Wheel</source>
        <translation>Criar Desdobramento</translation>
    </message>
    <message>
        <source>The wheel keeps every ticket of the result on show and adds the fewest tickets it can find until the guarantee holds again</source>
        <translation>O desdobramento mantém todas as apostas do resultado exibido e acrescenta o mínimo de apostas que encontrar até a garantia valer de novo</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>A pool of %1 numbers.</source>
        <translation>%1 dezenas escolhidas.</translation>
    </message>
    <message>
        <source>Guarantee:</source>
        <translation>Garantia:</translation>
    </message>
    <message>
        <source>Time budget:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>The guarantee counts the main numbers. The second drum&apos;s numbers join the tickets in turn, as Picks in turn joins them in Select: the first ticket takes the first pick of the second drum, the next ticket the next pick, and after the last pick the first comes again.</source>
        <translation>A garantia conta as dezenas principais. As dezenas do segundo globo entram nas apostas em rodízio, como Em rodízio as junta na Seleção: a primeira aposta recebe a primeira escolha do segundo globo, a aposta seguinte a escolha seguinte, e depois da última escolha volta a primeira.</translation>
    </message>
    <message>
        <source>%1 to cover; the best wheel so far has %2</source>
        <translation>%1 a cobrir; o melhor desdobramento até agora tem %2</translation>
    </message>
    <message>
        <source>%1 to cover</source>
        <translation>%1 a cobrir</translation>
    </message>
    <message>
        <source>Stopped before the first wheel was complete; the result on show stays.</source>
        <translation>Parado antes de o primeiro desdobramento ficar pronto; o resultado exibido continua.</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2</source>
        <translation>Um desdobramento de %1 para %2</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2 (%L3 kept, %L4 added)</source>
        <translation>Um desdobramento de %1 para %2 (%L3 mantidas, %L4 acrescentadas)</translation>
    </message>
    <message>
        <source>%1, found in %2 s.</source>
        <translation>%1, encontrado em %2 s.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>kw::app::WinningNumberDialog</name>
    <message>
        <source>The draw of %1 was added.</source>
        <translation>O sorteio de %1 foi adicionado.</translation>
    </message>
    <message>
        <source>The draw of %1 was changed.</source>
        <translation>O sorteio de %1 foi alterado.</translation>
    </message>
    <message>
        <source>Please enter the number.</source>
        <translation>Digite as dezenas.</translation>
    </message>
    <message>
        <source>Please enter the draws.</source>
        <translation>Digite as dezenas do sorteio.</translation>
    </message>
    <message>
        <source>Please enter the bonus number of the draw.</source>
        <translation>Digite o número bônus do sorteio.</translation>
    </message>
    <message>
        <source>Please enter both bonus numbers of the draw.</source>
        <translation>Digite os dois números bônus do sorteio.</translation>
    </message>
    <message>
        <source>Please enter every bonus number of the draw.</source>
        <translation>Digite todos os números bônus do sorteio.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers, and the %3 differ.</source>
        <translation>Um número bônus é uma dezena de 01 a %1 que não está entre as %2 dezenas, e as %3 dezenas bônus diferem entre si.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers.</source>
        <translation>Um número bônus é uma dezena de 01 a %1 que não está entre as %2 dezenas.</translation>
    </message>
    <message>
        <source>The main numbers must be %1 different numbers of 1 to %2.</source>
        <translation>As dezenas principais devem ser %1 dezenas diferentes de 1 a %2.</translation>
    </message>
    <message>
        <source>The number of the second drum must be within 1 to %1.</source>
        <translation>A dezena do segundo globo deve estar entre 1 e %1.</translation>
    </message>
    <message>
        <source>The numbers of the second drum must be %1 different numbers of 1 to %2.</source>
        <translation>As dezenas do segundo globo devem ser %1 dezenas diferentes de 1 a %2.</translation>
    </message>
    <message>
        <source>Please enter the draws correctly.</source>
        <translation>Digite as dezenas corretamente.</translation>
    </message>
    <message>
        <source>The date that you want to add has existed.</source>
        <translation>A data que você quer adicionar já existe.</translation>
    </message>
    <message>
        <source>You entered an incorrect draw.</source>
        <translation>Você digitou um sorteio incorreto.</translation>
    </message>
    <message>
        <source>Please enter the date as yyyy-mm-dd.</source>
        <translation>Digite a data como aaaa-mm-dd.</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Editar Resultados</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Total Record:</source>
        <translation>Total de Registros:</translation>
    </message>
    <message>
        <source>Do you really want to delete this number?</source>
        <translation>Deseja realmente excluir este sorteio?</translation>
    </message>
</context>
</TS>
